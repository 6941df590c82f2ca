/*
 * Carries changes of the analytics session to the game server in three steps. One class copies
 * state and id from the analytics into ISessionInfo, a second listens to ISessionInfo and sends a
 * pause or update notify, and a handler for each notify writes the id into a protocol message. A
 * Resumed session with id 42, for example, ends as C_UPDATE_AWSMA_SESSION with the text "42".
 */
#include "app/session/SessionInfoProvider.h"

#include <stdexcept>

#include "framework/core/application/SessionInfo.h"
#include "net/client/IPlatformNetClient.h"
#include "net/codec/Protocol.h"
#include "net/codec/ValueMsg.h"
#include "net/handlers/HandlerInstaller.h"
#include "platform/outside/EngineAnalytics.h"

using CV::Framework::Core::ApplicationInfo::ISessionInfo;
using CV::Framework::Core::ApplicationInfo::SessionChange;
using CV::Framework::Core::ApplicationInfo::SessionInfo;
using CV::Framework::Core::ApplicationInfo::SessionState;
using CV::Framework::PlatformNetClient::Handlers::PlatformNotifyHandler;
using CV::Framework::PlatformNetClient::Mappers::HandlerInstaller;
using CV::Framework::SessionInfoProvider::Network::Messages::SessionPauseNotify;
using CV::Framework::SessionInfoProvider::Network::Messages::SessionUpdateNotify;

namespace CV::Framework::SessionInfoProvider {
namespace {

// The two enums are matched by name rather than by a cast, so their numeric values may differ.
SessionState ConvertToFrameworkSessionState(AnalyticsSessionState state) {
  switch (state) {
    case AnalyticsSessionState::Stopped:
      return SessionState::Stopped;
    case AnalyticsSessionState::Started:
      return SessionState::Started;
    case AnalyticsSessionState::Paused:
      return SessionState::Paused;
    case AnalyticsSessionState::Resumed:
      return SessionState::Resumed;
  }
  throw std::out_of_range("state");
}

class SessionInfoProvider final : public Object, public IInitializable {
 public:
  void Initialize() override {
    // Copies the current state first, so that a session begun before the subscription is not
    // missed.
    Mirror();
    _analytics->SessionStateChanged.Subscribe(this, &SessionInfoProvider::Mirror);
  }

 private:
  // Reads both values afresh from the analytics, so it serves the first copy and the later changes
  // alike.
  void Mirror() {
    _sessionInfo->ChangeState(ConvertToFrameworkSessionState(_analytics->SessionState()),
                              std::to_string(_analytics->SessionId()));
  }

  Inject<IEngineAnalytics> _analytics;
  Inject<ISessionInfo> _sessionInfo;
};

class SessionStateNotifier final : public Object, public IInitializable {
 public:
  void Initialize() override { _sessionInfo->SessionStateChanged.Subscribe(this, &SessionStateNotifier::Notify); }

 private:
  void Notify(const SessionChange& change) {
    // A change that comes while disconnected is dropped, not kept for later.
    if (!_client->IsConnected()) return;
    // Started and Resumed both fall to the else branch, so the server is sent the same kind of
    // message for either.
    if (change.State == SessionState::Stopped || change.State == SessionState::Paused) {
      _notifySender->Send(SessionPauseNotify{.SessionId = change.SessionId});
    } else {
      _notifySender->Send(SessionUpdateNotify{.SessionId = change.SessionId});
    }
  }

  Inject<PlatformNetClient::IPlatformNetClient> _client;
  Inject<IMessageNotifySender> _notifySender;
  Inject<ISessionInfo> _sessionInfo;
};

}  // namespace
}  // namespace CV::Framework::SessionInfoProvider

namespace CV::Framework::SessionInfoProvider::Network::Handlers {
namespace {

template <class TNotify, std::int16_t Id>
class SessionNotifyHandler final : public PlatformNotifyHandler<TNotify, Nio::Msg::Str, Id> {
  void Handle(const TNotify& notify) override {
    // The base class depends on the template parameters, so its members have to be named through
    // this.
    const auto message = this->GetMessage();
    message->value = notify.SessionId;
    this->Send(message);
  }
};

using SessionUpdateNotifyHandler = SessionNotifyHandler<SessionUpdateNotify, Nio::Protocol::C_UPDATE_AWSMA_SESSION>;
using SessionPauseNotifyHandler = SessionNotifyHandler<SessionPauseNotify, Nio::Protocol::C_PAUSE_AWSMA_SESSION>;

}  // namespace
}  // namespace CV::Framework::SessionInfoProvider::Network::Handlers

namespace CV::Framework::SessionInfoProvider {

void SessionInfoProviderInstaller::InstallBindings(Container& container) {
  container.Bind<SessionInfoProvider>();
  container.Bind<SessionStateNotifier>();
}

// These handlers turn the notifies sent above into protocol messages, so they are needed besides
// the two classes bound by the installer.
void BindSessionInfoHandlers(Container& container) {
  HandlerInstaller::InstallBindings<Network::Handlers::SessionUpdateNotifyHandler,
                                    Network::Handlers::SessionPauseNotifyHandler>(container);
}

}  // namespace CV::Framework::SessionInfoProvider
