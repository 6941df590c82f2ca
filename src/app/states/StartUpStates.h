#pragma once

// The road from the start of the process, and from every restart, to a player who is signed in.

#include "app/preloading/PreloadingScreenFinished.h"
#include "app/states/AppStateBehavior.h"
#include "app/states/PreparedScene.h"
#include "game/round/RoundSignals.h"

namespace CV::Framework::SharedModels::Login {
class ISharedLoginModel;
}  // namespace CV::Framework::SharedModels::Login
namespace CV::Framework::AppTrackingTransparency::Core::Managers {
class IAttManager;
}  // namespace CV::Framework::AppTrackingTransparency::Core::Managers
namespace CV::Framework::PlatformNetClient {
class IPlatformNetClient;
}
namespace Plumtide::Services::FTUE {
class IFtueService;
}
namespace Plumtide::PlatformClient::Messages::Sync::Game {
struct UnfinishedGameSync;
}
namespace Plumtide::Services::GameModes {
class IGameModeService;
}

namespace Plumtide::Services::AppStates::StateBehaviors {

/// Shows the splash for a moment at least, and until there are texts for the preloading screen.
class SplashStateBehavior final : public AppStateBehavior {
 public:
  void OnEntry() override;

 private:
  Task<> ShowSplash();
  Task<> SplashLoadedSignalHandler();

  UtcTime _finishTime;
};

/// Waits for the preloading screen, then leads to an unfinished round, the tutorial, the clubhouse or the login.
class PreloadingStateBehavior final : public AppStateBehavior {
 public:
  void OnEntry() override;
  void OnExit() override;

 private:
  void OnInitialize() override;
  void HandleLostConnection() override;

  void PreloadingScreenFinishedHandler(const Scenes::Preloading::Signals::PreloadingScreenFinished& signal);
  Task<> ShowLogin(CancellationToken token, Report finished);
  Task<> ShowClubhouse(CancellationToken token, Report finished);
  Task<> AwaitUnfinishedGame(CancellationToken token);

  void UnfinishedGameSyncHandler(const PlatformClient::Messages::Sync::Game::UnfinishedGameSync& sync);
  Task<> JoinUnfinishedGame(int gameId);
  Task<> GameLoadedSyncHandler();
  void OnConnectionToBankRestored() { Fire(Domain::AppTrigger::Reconnect); }

  Inject<CV::Framework::AppTrackingTransparency::Core::Managers::IAttManager> _attManager;
  Inject<FTUE::IFtueService> _ftueService;
  Inject<GameModes::IGameModeService> _gameModeService;
  Inject<CV::Framework::SharedModels::Login::ISharedLoginModel> _loginModel;
  Inject<IMessageNotifySender> _messageNotifySender;
  /// Of the unfinished round that was announced on the way here or in this visit, or 0.
  int _gameId = 0;
  bool _gameHasCome = false;
  PreparedScene _gameScene;
};

/// Waits until the player has signed in by hand, and then has the preloading run again.
class LoginStateBehavior final : public AppStateBehavior {
 public:
  void OnEntry() override;

 private:
  Task<> EnterToClubhouseHandler(Scenes::Game::Signals::EnterToClubhouseSignal signal);
  Task<> SignedInClubhouseHandler();
};

/// Closes the connection on the way back to the splash.
class ReconnectStateBehavior final : public AppStateBehavior {
 public:
  void OnEntry() override;

 private:
  Inject<CV::Framework::PlatformNetClient::IPlatformNetClient> _platformNetClient;
};

}  // namespace Plumtide::Services::AppStates::StateBehaviors
