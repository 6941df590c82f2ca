#include "app/states/HubStates.h"

#include "accounts/signals/SignedInSignal.h"
#include "clubhouse/ClubhouseStrategy.h"
#include "clubhouse/sections/FriendClubhouseService.h"
#include "clubhouse/town/TownMapService.h"

using Plumtide::Engine::Core::SceneLoading::Signals::ClubhouseLoadedSignal;
using Plumtide::Services::AppStates::Domain::AppTrigger;

namespace Plumtide::Services::AppStates::StateBehaviors {
namespace {

void BindFriendServices(Container& container, const Scenes::Clubhouse::Signals::VisitFriendClubhouseSignal& visit) {
  container.Bind<Clubhouse::FriendClubhouseService>(visit.CustomizationGroupPlayerDataDto, visit.PlayerItems).NonLazy();
  container.Bind<Plumtide::Clubhouse::Town::FriendTownMapService>().Only<Plumtide::Clubhouse::Town::ITownMapService>();
  container.Bind<Scenes::Clubhouse::Installer::Strategies::FriendClubhouseStrategy>().NonLazy();
}

}  // namespace

void ClubhouseStateBehavior::OnEntry() {
  AppStateBehavior::OnEntry();
  SignalSubscriber->Subscribe(Visit, this, &ClubhouseStateBehavior::EnterToLobbyHandler);
  SignalSubscriber->Subscribe(Visit, this, &ClubhouseStateBehavior::VisitFriendClubhouseHandler);
  SignalSubscriber->Subscribe<Scenes::Login::SignedInSignal>(Visit, this,
                                                             &ClubhouseStateBehavior::SignedInClubhouseHandler);
}

void ClubhouseStateBehavior::OnExit() {
  AppStateBehavior::OnExit();
  _signalFinished = nullptr;
}

Task<> ClubhouseStateBehavior::EnterToLobbyHandler(Scenes::Clubhouse::Signals::EnterToLobbySignal signal) {
  _signalFinished = signal.Finished;
  if (!IsOnline()) co_return signal.Finished(false);
  if (SceneLoader->LoadInProgress()) co_return;
  if (co_await SwitchToLobby(signal.SelectedGameModeId, IfLoadEnded::LoadAgain, signal.Finished)) {
    Fire(AppTrigger::LobbyLoaded);
  }
}

Task<> ClubhouseStateBehavior::VisitFriendClubhouseHandler(
    Scenes::Clubhouse::Signals::VisitFriendClubhouseSignal signal) {
  _signalFinished = signal.Finished;
  if (!IsOnline() || SceneLoader->LoadInProgress()) co_return signal.Finished(false);

  const SceneRequest request{
      .SceneName = SceneNamesConfig->ClubhouseSceneName(),
      .Token = GetCancellationTimeoutToken(RequestTimeout),
      .ExtraBindingsLate = {this, [signal](Container& container) { BindFriendServices(container, signal); }}};
  if (co_await SwitchWhenReady<ClubhouseLoadedSignal>(request, signal.Finished)) {
    Fire(AppTrigger::FriendClubhouseLoaded);
  }
}

void FriendClubhouseStateBehavior::OnEntry() {
  AppStateBehavior::OnEntry();
  SignalSubscriber->Subscribe(Visit, this, &FriendClubhouseStateBehavior::EnterToClubhouseHandler);
}

Task<> FriendClubhouseStateBehavior::EnterToClubhouseHandler(Scenes::Game::Signals::EnterToClubhouseSignal signal) {
  if (!IsOnline()) co_return;
  if (co_await SwitchToClubhouse(GetCancellationTimeoutToken(RequestTimeout), signal.Finished)) {
    Fire(AppTrigger::ClubhouseLoaded);
  }
}

}  // namespace Plumtide::Services::AppStates::StateBehaviors
