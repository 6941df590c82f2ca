/*
 * Fills the announcement's labels and runs the manager that opens it. The load signal starts a
 * coroutine, which waits, asks the service whether to show, counts the showing and opens the
 * window.
 */
#include "clubhouse/hud/GameAnnouncement.h"

#include "engine/scenes/IPTDSceneLoader.h"
#include "game/announcement/IGameAnnouncementService.h"
#include "platform/tasks/Waits.h"

using Plumtide::Engine::Core::SceneLoading::Signals::ClubhouseLoadedSignal;

namespace Plumtide::Scenes::Clubhouse {

void GameAnnouncementView::OnStartEvent() {
  _closeButton->Clicked.Subscribe(this, [this] { CloseButtonClicked.Raise(); });
}

void GameAnnouncementView::OnApplyModel(GameAnnouncementModel&) {
  _titleText->SetTextKey(AnnouncementTitleKey);
  _descriptionText->SetTextKey(AnnouncementMessageKey);
}

void GameAnnouncementManager::Initialize() {
  _signalSubscriber->Subscribe<ClubhouseLoadedSignal>(_loadedSubscription,
                                                      [this](const auto&) { OnClubhouseLoaded(); });
}

// Ends whichever is pending, the wait for the signal or the delay, because both hang on this
// scope.
void GameAnnouncementManager::Dispose() { _loadedSubscription.Renew(); }

// Only the scene's first load counts. Once the subscription is gone, the scope owns the delay alone.
Task<> GameAnnouncementManager::OnClubhouseLoaded() {
  // Renewed before the token is taken; the other way round, the renewal would cancel the delay it
  // had just begun.
  _loadedSubscription.Renew();
  co_await DelayUnscaled(AnnouncementDelay, _loadedSubscription.Token());
  // Asked after the delay, so the answer fits the moment of opening. A refusal leaves the show
  // count unchanged.
  if (_announcement || !_gameAnnouncementService->IsNeedToShow()) co_return;
  _gameAnnouncementService->IncrementShowsCount();
  _announcement = _windowManager->Open<GameAnnouncementPresenter>(nullptr, true).get();
}

}  // namespace Plumtide::Scenes::Clubhouse
