#pragma once

// The link between this device's push id and the player, which the game server's pushes need: after every sign-in
// to the game server, the web API is asked who has the id, and it is linked to the player unless the player is
// among them.

#include <optional>
#include <string>
#include <vector>

#include "framework/core/messages/MessageBus.h"
#include "framework/core/signals/SignalBus.h"
#include "net/rest/AccessTokenProxy.h"
#include "net/rest/HttpSignals.h"

namespace CV::Framework::SharedSignals::UserSignals {
struct UserIdentifiedSignal;
}  // namespace CV::Framework::SharedSignals::UserSignals
namespace Platform {
struct PushSubscriptionState;
class IPushService;
}  // namespace Platform

namespace CV::Framework::Notifications::Data {

enum class CorvaneApiExternalIdentifiers { idfa, oneSignal, iosGameCenter, googlePlayGames, editorGameCenter };
DESCRIBE_ENUM(CorvaneApiExternalIdentifiers, idfa, oneSignal, iosGameCenter, googlePlayGames, editorGameCenter)

}  // namespace CV::Framework::Notifications::Data

namespace CV::Framework::Notifications::PlatformClient::Messages::Sync {

/// The game server's answer that the client is loaded, as the notifications hear it.
struct LoadedSync : EmptyMessageSync {
  DESCRIBE(LoadedSync, (EmptyMessageSync), (RestoreGame))
  void Clear() { RestoreGame = false; }
  bool RestoreGame = false;
};

}  // namespace CV::Framework::Notifications::PlatformClient::Messages::Sync

namespace CV::Framework::Notifications::Proxy {

using Data::CorvaneApiExternalIdentifiers;

struct UsersByExternalIdentifiersRequest : HttpClient::HttpRequestSignal {
  DESCRIBE(UsersByExternalIdentifiersRequest, (HttpClient::HttpRequestSignal), (Identifier, ApiExternalIdentifiers))
  void Clear() { Identifier.reset(); }
  std::optional<std::string> Identifier;
  CorvaneApiExternalIdentifiers ApiExternalIdentifiers = CorvaneApiExternalIdentifiers::oneSignal;
};

struct ExternalIdentifiersRequest : HttpClient::HttpRequestSignal {
  DESCRIBE(ExternalIdentifiersRequest, (HttpClient::HttpRequestSignal), (Identifier, ApiExternalIdentifiers))
  void Clear() { Identifier.reset(); }
  std::optional<std::string> Identifier;
  CorvaneApiExternalIdentifiers ApiExternalIdentifiers = CorvaneApiExternalIdentifiers::oneSignal;
};

struct UsersByExternalIdentifiersResponse {
  DESCRIBE(UsersByExternalIdentifiersResponse, (), (Known, Usernames))
  bool Known = false;
  std::optional<std::vector<std::string>> Usernames;
};

struct ExternalIdentifiersResponse {
  DESCRIBE(ExternalIdentifiersResponse, (), (Result))
  bool Result = false;
};

}  // namespace CV::Framework::Notifications::Proxy

namespace CV::Framework::Notifications::Signals {

struct GetUsersByExternalIdSuccessSignal : Signal {
  DESCRIBE(GetUsersByExternalIdSuccessSignal, (Signal), (Usernames))
  void Clear() { Usernames.reset(); }
  /// None when nobody has the id.
  std::optional<std::vector<std::string>> Usernames;
};

}  // namespace CV::Framework::Notifications::Signals

namespace CV::Framework::Notifications::Proxy {

/// Makes the two web calls that the observer asks for.
class ExternalIdentifiersProxy final : public HttpClient::Rest::AccessTokenProxy {
 public:
  DESCRIBE_BASES(ExternalIdentifiersProxy, AccessTokenProxy)

 private:
  void OnInitialize() override;
  void OnDispose() override { _listening.Renew(); }
  Task<> GetUsers(std::string identifier, CorvaneApiExternalIdentifiers kind);
  Task<> Link(std::string identifier, CorvaneApiExternalIdentifiers kind);

  Scope _listening{this};
};

}  // namespace CV::Framework::Notifications::Proxy

namespace CV::Framework::Source::Observers {

/// Decides, after each sign-in to the game server, whether the push id must be linked to the player.
class OneSignalExternalIdObserver final : public Object, public IInitializable, public IDisposable {
 public:
  void Initialize() override;
  void Dispose() override;

 private:
  void OnLoaded(const Notifications::PlatformClient::Messages::Sync::LoadedSync& sync);
  void OnUserIdentified(const UserIdentifiedSignal& signal);
  void OnUsers(const Notifications::Signals::GetUsersByExternalIdSuccessSignal& signal);
  void OnSubscriptionChanged(const Platform::PushSubscriptionState& current);
  void AskForUsers(const std::string& userId);
  void Detach();

  Inject<ISignalSender> _signalSender;
  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<IMessageSubscriber> _messageSubscriber;
  Inject<Platform::IPushService> _push;
  std::string _oneSignalUserId;
  bool _initialized = false;
  std::optional<std::string> _userName;
  Scope _watchingPushes{this};
};

}  // namespace CV::Framework::Source::Observers
