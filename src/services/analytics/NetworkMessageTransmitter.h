#pragma once

#include <deque>

#include "framework/core/messages/MessageBus.h"
#include "framework/core/pause/ApplicationPauseHandler.h"
#include "framework/core/shared/SharedLoginModel.h"
#include "platform/storage/Paths.h"
#include "services/analytics/INetworkMessageTransmitter.h"

namespace CV::Framework::Analytics::UserSession::Network::Messages {

struct UserSessionEventNotify : MessageNotify, Delivery::EventDto {
  DESCRIBE_BASES(UserSessionEventNotify, MessageNotify, EventDto)
};

}  // namespace CV::Framework::Analytics::UserSession::Network::Messages

namespace CV::Framework::Analytics::UserSession::Delivery {

/// Sends the queued events to the game server, one a frame while the player is signed in. What is still queued at a
/// pause or at the end waits in a file for the next start, so an event arrives at least once.
class NetworkMessageTransmitter final : public Object,
                                        public INetworkMessageTransmitter,
                                        public Core::InjectionExtension::IApplicationPauseHandler,
                                        public IInitializable,
                                        public ITickable,
                                        public IDisposable {
 public:
  DESCRIBE_BASES(NetworkMessageTransmitter, INetworkMessageTransmitter,
                 Core::InjectionExtension::IApplicationPauseHandler)
  static constexpr std::string_view FileName = "UserSessionEventQueue";

  void Initialize() override;
  void Dispose() override { Save(); }
  void Tick() override;
  void OnPauseEnter() override { Save(); }
  void OnPauseExit() override {}
  void Enqueue(EventDto eventDto) override { _queue.push_back(std::move(eventDto)); }

 private:
  void Save() const;

  const Path _file = Paths::Data() / FileName;
  std::deque<EventDto> _queue;
  Inject<SharedModels::Login::ISharedLoginModel> _loginModel;
  Inject<IMessageNotifySender> _notifySender;
};

}  // namespace CV::Framework::Analytics::UserSession::Delivery

namespace CV::Framework::Analytics::UserSession {

/// Binds the transmitter. The binding is lazy, but the container makes it at the start all the same, since it starts,
/// ticks and ends with the container.
struct UserSessionAnalyticsInstaller {
  static void InstallBindings(Container& container);
};

/// Binds the handler that puts the transmitter's events on the wire.
void BindUserSessionHandlers(Container& container);

}  // namespace CV::Framework::Analytics::UserSession
