#include "game/results/ui/ResultsScreen.h"

#include <algorithm>

#include "app/connection/IConnectionMonitorService.h"
#include "clubhouse/ClubhouseSignals.h"
#include "clubhouse/delivery/IDeliveryItemsService.h"
#include "engine/audiosignals/AudioSignals.h"
#include "engine/audiosignals/GenericAudioSignals.h"
#include "engine/audiosignals/IMusicManager.h"
#include "framework/config/localization/LocalizationManager.h"
#include "framework/core/signals/SignalBus.h"
#include "game/modes/GameModeClientConfig.h"
#include "game/modes/domain/GameModeData.h"
#include "game/modes/domain/GameModeEntity.h"
#include "game/results/ResultsAudioSignals.h"
#include "game/results/ResultsSignals.h"
#include "game/results/ui/ResultsUIFactory.h"
#include "game/round/IGameServiceModel.h"
#include "profile/player/IPTDProfileModel.h"
#include "protocol/common/LevelCommands.h"
#include "shop/catalog/IShopModel.h"
#include "shop/promotions/IPTDPromotionsManager.h"
#include "social/party/IFriendInviteManager.h"
#include "tutorial/rounds/IFtueResultService.h"
#include "ui/topbar/TopBarComponentPresenter.h"

using Plumtide::Scenes::Results::Signals::ExitFromResultScreenSignal;

namespace Plumtide::Scenes::Results {

using Generic::UI::TopBar::TopBarComponentModel;
using Generic::UI::TopBar::TopBarComponentPresenter;
using Generic::UI::TopBar::Attaching::Domain::TopBarAttachmentSettings;
using UI::ResultsScreen::ResultSections::CardOverview::ResultsCardOverviewModel;
using UI::ResultsScreen::ResultSections::CardOverview::ResultsCardOverviewPresenter;
using UI::ResultsScreen::ResultSections::CatalogOverview::ResultsCatalogOverviewModel;
using UI::ResultsScreen::ResultSections::CatalogOverview::ResultsCatalogOverviewPresenter;
using UI::ResultsScreen::ResultSections::CatalogOverview::UnclaimedExperience;
using UI::ResultsScreen::ResultSections::RewardsOverview::ResultsRewardsOverviewModel;
using UI::ResultsScreen::ResultSections::RewardsOverview::ResultsRewardsOverviewPresenter;

namespace {

std::shared_ptr<TopBarAttachmentSettings> ScreenTopBarSettings() {
  auto settings = std::make_shared<TopBarAttachmentSettings>();
  settings->ShopButtonsEnabled = false;
  settings->InventoryButtonInteractable = false;
  settings->SettingsButtonAvailable = false;
  return settings;
}

}  // namespace

// The view.

void ResultsScreenView::OnApplyModel(ResultsScreenModel& model) {
  const auto gameMode = _gameServiceModel->GameMode();
  if (gameMode && gameMode->Data->ClientConfig && !gameMode->Data->ClientConfig->BackgroundSpritePath.empty()) {
    [](Ref<ResultsScreenView> view, Task<Sprite> loading) -> Task<> {
      const Sprite sprite = co_await loading;
      if (view && sprite) view->_backgroundImage->SetSprite(sprite);
    }(this, _resultsFactory->LoadBackgroundSprite(gameMode->Data->ClientConfig->BackgroundSpritePath));
  }
  const std::int64_t experience = *_ptdProfileModel->Experience();
  _levelSliderComponent->Initialize(_ptdProfileModel->GetPlayerLevelSegment(), experience);
  _currentLevelSlider->SetValue(_levelSliderComponent->ShownLevelPercentage());
  _levelSliderComponent->SetToExperience(experience + model.UnclaimedXp);

  model.HasFinishedShowing.Subscribe(_modelSubscriptions, [this](bool finished) { OnFinished(finished); });
  if (model.UnclaimedItemCount != nullptr) {
    model.UnclaimedItemCount->Subscribe(_modelSubscriptions, [this](int count) {
      _deliveryAmountText->SetText(std::to_string(count));
      RefreshExitState();
    });
  }
}

void ResultsScreenView::OnStartEvent() {
  _levelSliderComponent->LeveledUp.Subscribe(_modelSubscriptions, [this](int newLevel, bool wasAnimating) {
    LevelSliderComponentOnLeveledUp(newLevel, wasAnimating);
  });
}

void ResultsScreenView::OnFinished(bool hasFinished) {
  if (!hasFinished) return;
  _skipButtonAnimation->GetTween().PlayBackwards();
  _playAgainButton->GetNode().SetActive(true);
  RefreshExitState();
}

void ResultsScreenView::RefreshExitState() {
  if (!Model || !*Model->HasFinishedShowing || Model->UnclaimedItemCount == nullptr) return;
  const int count = **Model->UnclaimedItemCount;
  _exitButton->GetNode().SetActive(count < 1);
  _deliveryButton->GetNode().SetActive(count > 0);
}

void ResultsScreenView::LevelSliderComponentOnLeveledUp(int newLevel, bool wasAnimating) {
  const Nio::Segment* segment = _ptdProfileModel->GetPlayerLevelSegment();
  if (segment != nullptr && segment->levels && !segment->levels->empty() && newLevel < segment->levels->back().num) {
    _currentLevelSlider->SetValue(0);
  }
  if (!wasAnimating) return;
  _levelUpEffectContainer->SetActive(false);
  _levelUpEffectContainer->SetActive(true);
  _levelUpTweenComponent->GetTween().Restart();
}

// The presenter.

ResultsScreenPresenter::ResultsScreenPresenter() : TopBarAttachmentSettings(ScreenTopBarSettings()) {}

void ResultsScreenPresenter::OnApplyInputData() {
  Model->UnclaimedItemCount = &_deliveryItemsService->UnclaimedMailCount();
  const auto prize = _resultService->ItemPrizeBundle();
  Model->UnclaimedXp = UnclaimedExperience(*_deliveryItemsService, *_shopModel, prize ? prize->Id : 0);
}

void ResultsScreenPresenter::OnApplyView(ResultsScreenView& view) {
  _promotionsManager->OpenWhenReady(this);
  const auto& localization = *CV::Framework::Localization::Core::LocalizationManager::Instance();
  view.PlayButtonText().SetText(localization.GetTextOrKey("btn_playagain"));

  Container& container = *_diContainer;
  _topBarPresenter = container.Create<TopBarComponentPresenter>(
      view.TopBarComponentView(), std::make_shared<TopBarComponentModel>(), Action{}, ScreenTopBarSettings());
  _presenters.push_back(_topBarPresenter);
  container.BindInstance(_topBarPresenter);
  _topBarPresenter->OverrideSetTopBarVisible(false);

  const auto add = [this](auto presenter) {
    _presenters.push_back(presenter);
    _resultPresenters.push_back(presenter.get());
  };
  add(container.Create<ResultsPrizeOverviewPresenter>(view.PrizeOverviewView(),
                                                      std::make_shared<ResultsPrizeOverviewModel>()));
  add(container.Create<ResultsCardOverviewPresenter>(view.CardOverviewView(),
                                                     std::make_shared<ResultsCardOverviewModel>()));
  add(container.Create<ResultsRewardsOverviewPresenter>(
      view.RewardsOverviewView(), std::make_shared<ResultsRewardsOverviewModel>(), _topBarPresenter.get()));
  _catalogPresenter = container.Create<ResultsCatalogOverviewPresenter>(
      view.CatalogOverviewView(), std::make_shared<ResultsCatalogOverviewModel>(), _topBarPresenter.get());
  add(_catalogPresenter);

  view.PlayAgainButton().Clicked.Subscribe(_clickSubscriptions, [this] { OnPlayAgainButtonClicked(); });
  view.ObserveExitButtonClicked().Subscribe(_clickSubscriptions, [this] { OnExitButtonClicked(); });
  view.ObserveDeliveryButtonClicked().Subscribe(_clickSubscriptions, [this] { OnExitButtonClicked(); });
  view.ObserveSkipButtonClicked().Subscribe(_clickSubscriptions, [this] { OnSkipClicked(); });
  // A friend's invitation, taken here, leads into their lobby as from the clubhouse; the player would else stay on
  // the results, a guest whom the host waits for.
  _signalSubscriber->Subscribe<Services::Friends::FriendInvite::Signals::InviteAcceptedSignal>(
      _serviceSubscriptions,
      [this](const auto&) { _signalSender->Send(Clubhouse::Signals::EnterToLobbySignal{.SelectedGameModeId = -1}); });

  // Play again needs both the connection and an open mode.
  if (const auto gameMode = _gameServiceModel->GameMode()) {
    gameMode->IsActive.Subscribe(_serviceSubscriptions, [this](bool isActive) {
      if (View) View->PlayAgainButton().SetInteractable(isActive && _isConnected);
    });
  }
  _connectionMonitorService->IsConnectedAndLoggedIn().Subscribe(
      _serviceSubscriptions, [this](bool isConnected) { OnConnectionStatusChanged(isConnected); });

  view.Runner.Start(StartPlayingAllResults());
}

Routine ResultsScreenPresenter::StartPlayingAllResults() {
  _pendingResultPresenters.assign(_resultPresenters.begin(), _resultPresenters.end());
  _signalSender->SendEmpty<Signals::Audio::ResultsStartCelebration>();
  _signalSender->SendEmpty<Generic::Signals::Audio::Stingers::ResultScreenCelebration>();
  co_await Delay(View->TimeBeforeStart());
  co_await ContinuePlayResults();
}

Routine ResultsScreenPresenter::ContinuePlayResults() {
  while (!_pendingResultPresenters.empty()) {
    IResultPresenter* next = _pendingResultPresenters.front();
    _pendingResultPresenters.pop_front();
    co_await PlayResultPresenter(next);
  }
  Model->HasFinishedShowing = true;
  TopBarAttachmentSettings->InventoryButtonInteractable = true;
  if (_topBarPresenter) _topBarPresenter->SetAttachmentSettings(TopBarAttachmentSettings);

  int place = -1;
  for (const auto& ranks : _resultService->BingoRanksPerCard()) {
    for (const int rank : ranks) place = place < 0 ? rank : std::min(place, rank);
  }
  // A round of the tutorial is no round that counts.
  if (dynamic_cast<const Services::FTUE::IFtueResultService*>(&*_resultService) != nullptr) co_return;
  _signalSender->Send(ResultScreenShownSignal{.Place = place});
}

Routine ResultsScreenPresenter::PlayResultPresenter(IResultPresenter* section) {
  if (!section->ShouldShow()) co_return;
  _currentResultPresenter = section;
  // Each section comes up by itself, its offers where the player may be tapping to hurry the last one along.
  View->HoldOffTaps();
  co_await section->Show();
  co_await section->Hide();
  section->OnHidden();
}

void ResultsScreenPresenter::OnSkipClicked() {
  // Before the first section there is nothing to skip, and a press kept from then would skip a later one unasked.
  if (!View || (_currentResultPresenter == nullptr && !_skipRoutine.IsRunning())) return;
  ++_skipCount;
  if (_skipRoutine.IsRunning()) return;
  if (_currentResultPresenter == _resultPresenters.back()) return;
  View->SetContentVisible(false);
  _currentResultPresenter->Skip();
  --_skipCount;
  View->Runner.StopAll();
  _skipRoutine = View->Runner.Start(AfterSkip());
}

Routine ResultsScreenPresenter::AfterSkip() {
  co_await Delay(View->TimeAfterSkip());
  _currentResultPresenter->OnHidden();
  while (_pendingResultPresenters.size() > 1) {
    IResultPresenter* next = _pendingResultPresenters.front();
    if (!next->ShouldShowWhenSkipping()) {
      if (_skipCount < 1) break;
      --_skipCount;
    }
    _pendingResultPresenters.pop_front();
    next->Skip();
  }
  View->Runner.Start(ContinuePlayResults());
  View->SetContentVisible(true);
  _skipRoutine = {};
  _skipCount = 0;
}

void ResultsScreenPresenter::SetTopBar(TopBarComponentPresenter& topBar) {
  // Only the screen's own bar shows the sections' balances; the catalog's stay until the screen closes.
  if (&topBar == _topBarPresenter.get() && _catalogPresenter) _catalogPresenter->ShowCurrenciesAgain();
}

void ResultsScreenPresenter::OnPlayAgainButtonClicked() {
  const auto gameMode = _gameServiceModel->GameMode();
  _signalSender->Send(Clubhouse::Signals::EnterToLobbySignal{.SelectedGameModeId = gameMode ? gameMode->Data->Id : -1});
}

void ResultsScreenPresenter::OnExitButtonClicked() {
  _musicManager->PlayMusic<Engine::Audio::Signals::EnterClubhouse>();
  _signalSender->Send(ExitFromResultScreenSignal{});
}

void ResultsScreenPresenter::OnConnectionStatusChanged(bool isConnected) {
  _isConnected = isConnected;
  if (!View) return;
  View->DeliveryButton().SetInteractable(isConnected);
  View->ExitButton().SetInteractable(isConnected);
  const auto gameMode = _gameServiceModel->GameMode();
  View->PlayAgainButton().SetInteractable(isConnected && (!gameMode || *gameMode->IsActive));
  if (const auto catalog = View->CatalogOverviewView()) {
    for (const auto& card : catalog->Cards()) {
      if (card) card->RefreshBuyButtonInteractable(isConnected);
    }
  }
}

void ResultsScreenPresenter::OnDispose() {
  for (const auto& presenter : _presenters) presenter->Dispose();
  _presenters.clear();
  _resultPresenters.clear();
  _pendingResultPresenters.clear();
  _currentResultPresenter = nullptr;
  _clickSubscriptions.End();
  _serviceSubscriptions.End();
  _gameServiceModel->Reset();
}

}  // namespace Plumtide::Scenes::Results
