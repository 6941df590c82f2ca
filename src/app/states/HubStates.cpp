#include "app/states/HubStates.h"

#include "accounts/signals/SignedInSignal.h"
#include "engine/scenes/SceneComposition.h"

using Plumtide::Engine::Core::SceneLoading::Signals::ClubhouseLoadedSignal;
using Plumtide::Services::AppStates::Domain::AppTrigger;

namespace Plumtide::Services::AppStates::StateBehaviors {
namespace {

using Scenes::Clubhouse::Signals::VisitFriendClubhouseSignal;

/// Puts the friend's services over the player's own in the clubhouse scene: the composition says which they are, and
/// they read what the server has said of the friend from the visit.
void ComposeFriendsClubhouse(Container& container, VisitFriendClubhouseSignal visit) {
  // The scene keeps what the server has said, not whom to tell of the switch.
  visit.Finished = nullptr;
  container.BindInstance(std::make_shared<VisitFriendClubhouseSignal>(std::move(visit)))
      .Only<VisitFriendClubhouseSignal>();
  Engine::SceneComposition::Compose<VisitFriendClubhouseSignal>(container);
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

Task<> ClubhouseStateBehavior::VisitFriendClubhouseHandler(VisitFriendClubhouseSignal signal) {
  _signalFinished = signal.Finished;
  if (!IsOnline() || SceneLoader->LoadInProgress()) co_return signal.Finished(false);

  const SceneRequest request{
      .SceneName = SceneNamesConfig->ClubhouseSceneName(),
      .Token = GetCancellationTimeoutToken(RequestTimeout),
      .ExtraBindingsLate = {this, [signal](Container& container) { ComposeFriendsClubhouse(container, signal); }}};
  if (co_await SwitchWhenReady<ClubhouseLoadedSignal>(request, signal.Finished)) {
    Fire(AppTrigger::FriendClubhouseLoaded);
  }
}

void FriendClubhouseStateBehavior::OnEntry() {
  AppStateBehavior::OnEntry();
  SignalSubscriber->Subscribe(Visit, this, &FriendClubhouseStateBehavior::EnterToClubhouseHandler);
  SignalSubscriber->Subscribe(Visit, this, &FriendClubhouseStateBehavior::InviteAcceptedHandler);
}

Task<> FriendClubhouseStateBehavior::EnterToClubhouseHandler(Scenes::Game::Signals::EnterToClubhouseSignal signal) {
  if (!IsOnline()) co_return;
  if (co_await SwitchToClubhouse(GetCancellationTimeoutToken(RequestTimeout), signal.Finished)) {
    Fire(AppTrigger::ClubhouseLoaded);
  }
}

Task<> FriendClubhouseStateBehavior::InviteAcceptedHandler(
    Services::Friends::FriendInvite::Signals::InviteAcceptedSignal) {
  // The server has made the player a guest in the host's party already; the own clubhouse takes them to the lobby.
  if (!IsOnline()) co_return;
  if (!co_await SwitchToClubhouse(GetCancellationTimeoutToken(RequestTimeout), {})) co_return;
  Fire(AppTrigger::ClubhouseLoaded);
  SignalSender->Send(Scenes::Clubhouse::Signals::EnterToLobbySignal{.SelectedGameModeId = -1});
}

}  // namespace Plumtide::Services::AppStates::StateBehaviors
