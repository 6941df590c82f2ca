#pragma once

// The results screen: it plays the round's prize, cards, rewards and catalog one after another, each of which the
// player may skip, and then offers to play the same mode again, or to go home.

#include <deque>

#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowModel.h"
#include "framework/core/windows/WindowView.h"
#include "game/results/ui/CardOverview.h"
#include "game/results/ui/CatalogOverview.h"
#include "game/results/ui/PrizeOverview.h"
#include "game/results/ui/RewardsOverview.h"
#include "platform/animation/TweenAnimation.h"
#include "platform/animation/WiredAnimator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "ui/topbar/TopBarAttaching.h"
#include "ui/topbar/TopBarComponentView.h"

namespace CV::Framework::Shop {
class IShopModel;
}
namespace Plumtide::Engine::Audio {
class IMusicManager;
}
namespace Plumtide::Services::Connection {
class IConnectionMonitorService;
}

namespace Plumtide::Scenes::Clubhouse::UI::PersonalPromotions {
class IPTDPromotionsManager;
}
namespace Plumtide::Scenes::Results {

using UI::ResultsScreen::ResultSections::IResultPresenter;
using UI::ResultsScreen::ResultSections::CardOverview::ResultsCardOverviewView;
using UI::ResultsScreen::ResultSections::CatalogOverview::ResultsCatalogOverviewView;
using UI::ResultsScreen::ResultSections::RewardsOverview::ResultsRewardsOverviewView;

class ResultsScreenModel final : public WindowSystem::Windows::WindowModel {
 public:
  ReactiveProperty<bool> HasFinishedShowing{false};
  /// The delivery service's own count, which the screen follows.
  const ReactiveProperty<int>* UnclaimedItemCount = nullptr;
  /// In the deliveries, without that of this round's prize.
  std::int64_t UnclaimedXp = 0;
};

class ResultsScreenView final : public WindowSystem::Windows::WindowView<ResultsScreenModel> {
 public:
  Seconds TimeBeforeStart() const { return *_timeBeforeStart; }
  Seconds TimeAfterSkip() const { return *_timeAfterSkip; }
  Ref<Generic::UI::TopBar::TopBarComponentView> TopBarComponentView() const { return _topBarComponentView.Get(); }
  Ref<ResultsCardOverviewView> CardOverviewView() const { return _cardOverviewView.Get(); }
  Ref<ResultsPrizeOverviewView> PrizeOverviewView() const { return _prizeOverviewView.Get(); }
  Ref<ResultsRewardsOverviewView> RewardsOverviewView() const { return _rewardsOverviewView.Get(); }
  Ref<ResultsCatalogOverviewView> CatalogOverviewView() const { return _catalogOverviewView.Get(); }
  Label& PlayButtonText() const { return *_playButtonText; }
  Button& PlayAgainButton() const { return *_playAgainButton; }
  Button& ExitButton() const { return *_exitButton; }
  Button& DeliveryButton() const { return *_deliveryButton; }
  Event<>& ObserveExitButtonClicked() const { return _exitButton->Clicked; }
  Event<>& ObserveDeliveryButtonClicked() const { return _deliveryButton->Clicked; }
  Event<>& ObserveSkipButtonClicked() const { return _skipButton->Clicked; }
  void SetContentVisible(bool isVisible) { _mainAnimator->SetBool("isVisible", isVisible); }

  /// The screen's sequence and its sections' routines.
  Routines Runner{this};

 private:
  void OnApplyModel(ResultsScreenModel& model) override;
  void OnStartEvent() override;
  void OnDestroyEvent() override { _modelSubscriptions.End(); }
  /// It comes up by itself as the round ends, where the player's last taps are aimed at the round's cards.
  bool HasTapGrace() const override { return true; }
  /// The choice of a catalog card is taken back before anything else.
  bool OnBackPressed() override { return _catalogOverviewView->CancelShownChoice() || WindowView::OnBackPressed(); }
  void OnFinished(bool hasFinished);
  void RefreshExitState();
  void LevelSliderComponentOnLeveledUp(int newLevel, bool wasAnimating);

  Wired<Image> _backgroundImage{this, "backgroundImage"};
  Wired<Generic::UI::TopBar::TopBarComponentView> _topBarComponentView{this, "topBarComponentView"};
  Wired<Generic::UI::TopBar::LevelVisualizer::LevelSliderComponent> _levelSliderComponent{this, "levelSliderComponent"};
  Wired<Slider> _currentLevelSlider{this, "currentLevelSlider"};
  Wired<Node> _levelUpEffectContainer{this, "levelUpEffectContainer"};
  Wired<TweenAnimation> _levelUpTweenComponent{this, "levelUpTweenComponent"};
  Wired<Seconds> _timeBeforeStart{this, "timeBeforeStart", 1s};
  Wired<Seconds> _timeAfterSkip{this, "timeAfterSkip", 1s};
  Wired<ResultsCardOverviewView> _cardOverviewView{this, "cardOverviewView"};
  Wired<ResultsPrizeOverviewView> _prizeOverviewView{this, "prizeOverviewView"};
  Wired<ResultsRewardsOverviewView> _rewardsOverviewView{this, "rewardsOverviewView"};
  Wired<ResultsCatalogOverviewView> _catalogOverviewView{this, "catalogOverviewView"};
  Wired<Button> _playAgainButton{this, "playAgainButton"};
  Wired<Label> _playButtonText{this, "playButtonText"};
  Wired<Button> _skipButton{this, "skipButton"};
  Wired<TweenAnimation> _skipButtonAnimation{this, "skipButtonAnimation"};
  Wired<Button> _exitButton{this, "exitButton"};
  Wired<Button> _deliveryButton{this, "deliveryButton"};
  Wired<Label> _deliveryAmountText{this, "deliveryAmountText"};
  WiredAnimator _mainAnimator{this, "mainAnimator", {.Parameters = {"isVisible"}}};
  Inject<Services::Game::IGameServiceModel> _gameServiceModel;
  Inject<Factory::IResultsUIFactory> _resultsFactory;
  Inject<Plumtide::Profile::IPTDProfileModel> _ptdProfileModel;
  Scope _modelSubscriptions{this};
};

class ResultsScreenPresenter final
    : public WindowSystem::Windows::WindowController<ResultsScreenView, ResultsScreenModel>,
      public Generic::UI::TopBar::Attaching::ITopBarCustomAttachable,
      public Generic::UI::TopBar::Attaching::ITopBarInteractable {
 public:
  ResultsScreenPresenter();

  WindowLayer Layer() const override { return WindowLayer::Screen; }
  std::shared_ptr<Generic::UI::TopBar::Attaching::Domain::TopBarAttachmentSettings> GetTopBarAttachmentSettings()
      const override {
    return TopBarAttachmentSettings;
  }
  /// Back from a window that stood in front (the bag, an offer, a question before a purchase), the bar shows the
  /// balances of the section again.
  void SetTopBar(Generic::UI::TopBar::TopBarComponentPresenter& topBar) override;

  const std::shared_ptr<Generic::UI::TopBar::Attaching::Domain::TopBarAttachmentSettings> TopBarAttachmentSettings;

 private:
  void OnApplyInputData() override;
  void OnApplyView(ResultsScreenView& view) override;
  void OnDispose() override;
  void OnPlayAgainButtonClicked();
  void OnExitButtonClicked();
  void OnSkipClicked();
  void OnConnectionStatusChanged(bool isConnected);
  Routine StartPlayingAllResults();
  Routine ContinuePlayResults();
  Routine PlayResultPresenter(IResultPresenter* section);
  Routine AfterSkip();

  Inject<Services::Connection::IConnectionMonitorService> _connectionMonitorService;
  Inject<Services::Clubhouse::Delivery::IDeliveryItemsService> _deliveryItemsService;
  Inject<Container> _diContainer;
  Inject<Services::Game::IGameServiceModel> _gameServiceModel;
  Inject<Engine::Audio::IMusicManager> _musicManager;
  Inject<Plumtide::Game::Results::IResultService> _resultService;
  Inject<CV::Framework::Shop::IShopModel> _shopModel;
  Inject<Clubhouse::UI::PersonalPromotions::IPTDPromotionsManager> _promotionsManager;
  Inject<ISignalSender> _signalSender;
  Inject<ISignalSubscriber> _signalSubscriber;

  Scope _clickSubscriptions{this};
  Scope _serviceSubscriptions{this};
  std::vector<std::shared_ptr<IDisposable>> _presenters;
  std::vector<IResultPresenter*> _resultPresenters;
  IResultPresenter* _currentResultPresenter = nullptr;
  std::deque<IResultPresenter*> _pendingResultPresenters;
  RoutineHandle _skipRoutine;
  int _skipCount = 0;
  std::shared_ptr<Generic::UI::TopBar::TopBarComponentPresenter> _topBarPresenter;
  std::shared_ptr<UI::ResultsScreen::ResultSections::CatalogOverview::ResultsCatalogOverviewPresenter>
      _catalogPresenter;
  bool _isConnected = true;
};

}  // namespace Plumtide::Scenes::Results
