#pragma once

#include "app/connection/IConnectionMonitorService.h"
#include "app/states/AppStateMachine.h"
#include "engine/scenes/IPTDSceneLoader.h"
#include "engine/scenes/SceneNameConfig.h"
#include "framework/core/messages/MessageBus.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/tasks/Waits.h"

namespace CV::Framework::Login::Login2 {
class ILoginManager;
}  // namespace CV::Framework::Login::Login2
namespace Plumtide::Services::Lobby {
class ILobbyService;
}

namespace Plumtide::Services::AppStates::StateBehaviors {

using Domain::AppTrigger;

/// Marks the behaviour of a state of the application.
class IAppStateBehavior {
 public:
  virtual ~IAppStateBehavior() = default;
};

/// What every state does: it follows a log-out and a request to reconnect, and gives up its scene requests when the
/// connection is lost. It also has the ways of switching scenes that the states share.
class AppStateBehavior : public StateMachines::StateBehavior<Domain::AppState, AppTrigger>, public IAppStateBehavior {
 public:
  void OnEntry() override;
  void OnExit() override;

 protected:
  using Installer = Engine::IPTDSceneLoader::Installer;
  using ScenePtr = std::shared_ptr<Engine::PTDScene>;
  using Report = Callback<void(bool)>;

  static constexpr Seconds RequestTimeout = 5s;
  static constexpr Seconds NoTimeout = -1s;

  struct SceneRequest {
    std::string SceneName;
    CancellationToken Token;
    Installer ExtraBindings;
    Installer ExtraBindingsLate;
    /// Also writes a failure as an exception of its own.
    bool LogsException = false;
    /// Tells the player, once the switch is undone, that it failed in its own right: not because another load held
    /// the loader.
    Callback<void()> SaysFailure;
  };

  /// What to do if somebody else has ended the lobby's load while the server was being asked.
  enum class IfLoadEnded { LoadAgain, GiveUp };

  /// Comes after the requests have been cancelled; during the entry, if the connection is lost already.
  virtual void HandleLostConnection() {}

  bool IsOnline() const { return *ConnectionMonitorService->IsConnectedAndLoggedIn(); }
  /// Is cancelled when the time is up, or when the connection is lost during this state.
  CancellationToken GetCancellationTimeoutToken(Seconds timeout);

  // The prepared switches tell whether the new scene is there. One that fails is logged and undone, and reports false.

  /// Keeps the screen covered until the new scene has sent a ReadySignal.
  template <class ReadySignal>
  Task<bool> SwitchWhenReady(SceneRequest request, Report finished) {
    const Scope waiting(this);
    bool isReady = false;
    SignalSubscriber->Subscribe<ReadySignal>(waiting, [&isReady] { isReady = true; });
    co_return co_await SwitchWhen(std::move(request), {waiting, [&isReady] { return isReady; }}, std::move(finished));
  }
  Task<bool> SwitchToClubhouse(CancellationToken token, Report finished);
  /// Enters the lobby on the server between loading its scene and showing it. Also reports a success. Where the lobby
  /// does not come while the player is online and still here, it says so, whichever way the player asked for it.
  Task<bool> SwitchToLobby(std::int64_t gameModeId, IfLoadEnded ifLoadEnded, Report finished);

  Task<> InstantSwitch(std::string sceneName, bool seamless = false, Installer extraBindings = {});
  /// False, after an error line, during another load.
  Task<bool> InstantSwitchUnlessBusy(std::string sceneName, Installer extraBindings = {});

  static void LogFailedLoad(const ScenePtr& scene, std::string_view error);

  /// Owns the subscriptions that last from the entry to the exit.
  Scope Visit{this};

  Inject<Connection::IConnectionMonitorService> ConnectionMonitorService;
  Inject<Engine::IPTDSceneLoader> SceneLoader;
  Inject<Engine::IPTDSceneNamesConfig> SceneNamesConfig;
  Inject<ISignalSender> SignalSender;
  Inject<ISignalSubscriber> SignalSubscriber;
  Inject<IMessageSubscriber> MessageSubscriber;
  Inject<Lobby::ILobbyService> LobbyService;

 private:
  void LogoutSignalHandler();
  void LogoutHandler() { Fire(AppTrigger::Reconnect); }
  Task<> ReconnectSignalHandler();
  void OnLostConnectionChanged(bool isLost);

  Task<bool> PreparedSwitch(SceneRequest request, Callback<Task<bool>(ScenePtr)> finish, Report finished);
  Task<bool> SwitchWhen(SceneRequest request, Callback<bool()> isReady, Report finished);
  void SayLobbyDidNotCome() const;
  Task<bool> EnterLobby(ScenePtr scene, std::int64_t gameModeId, IfLoadEnded ifLoadEnded, CancellationToken token);

  Inject<CV::Framework::Login::Login2::ILoginManager> _loginManager;
  /// Hands out the requests' tokens, and cancels them all when the connection is lost.
  Scope _tokenSources{this};
};

}  // namespace Plumtide::Services::AppStates::StateBehaviors
