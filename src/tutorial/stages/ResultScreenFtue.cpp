/*
 * Runs the tutorial's script on the results screen of a scripted round. StartResultScreenScript
 * makes the view and the presenter in the results scene, starts the sequence and then waits until
 * the view is gone. The presenter turns the screen's play-again button into Continue, blocks exit,
 * delivery, inventory and buying, and for the second round adds a story that depends on the
 * rewards won. A click on Continue reports the result and completes the current stage with the
 * manager; the model carries the round's stage and the skip flag to that report.
 */
#include "tutorial/stages/ResultScreenFtue.h"

#include "framework/config/localization/LocalizationManager.h"
#include "framework/core/extensions/WidgetExtensions.h"
#include "game/results/ui/CatalogOverview.h"
#include "game/results/ui/IResultsUIMapper.h"
#include "game/results/ui/ResultsScreen.h"
#include "services/analytics/FtueAnalyticsSignals.h"
#include "services/analytics/milestone/domain/FtueEventTypes.h"
#include "shop/catalog/domain/ShopEntities.h"
#include "tutorial/IFtueManager.h"
#include "tutorial/rounds/FtueGameConfig.h"
#include "tutorial/rounds/FtueResultService.h"
#include "tutorial/stage/IFtueFactory.h"
#include "ui/bag/IInventoryService.h"
#include "ui/topbar/TopBarComponentView.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Scenes::FTUE::ResultScreen::UI {

using Engine::Tracking::Domain::FtueEventCategoryTypes;
using Engine::Tracking::Domain::FtueEventStepTypes;
using Engine::Tracking::Signals::Milestone::FTUE::ResultScreen::FtueResultScreenEndAnalyticsSignal;

namespace {

constexpr int HandOrder = 300;
constexpr Seconds HandDelay = 2s;

}  // namespace

// Every stage other than FirstCoreGame falls under the second game's category.
std::string ResultScreenFtuePresenter::AnalyticsCategory() const {
  return std::string(Model->GetFtueStage() == FtueStage::FirstCoreGame ? FtueEventCategoryTypes::TutorialCoreGameplay
                                                                       : FtueEventCategoryTypes::SecondGame);
}

Ref<Results::ResultsScreenView> ResultScreenFtuePresenter::Screen() const {
  return _resultsUiMapper->ResultsScreenView();
}

// Hangs the hand under the results screen's own node; empty as long as the mapper has no screen.
Ref<Node> ResultScreenFtuePresenter::HandParent() const {
  const auto screen = Screen();
  return screen ? &screen->GetNode() : Ref<Node>();
}

void ResultScreenFtuePresenter::StartSequence() {
  // Only the first round sends a start event here; both send an exit event from OnContinueClicked.
  if (Model->GetFtueStage() == FtueStage::FirstCoreGame) {
    SendDefaultAnalyticsEvent(std::string(FtueEventStepTypes::CoreGameResultStart));
  }
  FtueControllerPresenter::StartSequence();
}

Routine ResultScreenFtuePresenter::HideUnUsedUi() {
  co_await WaitUntil([this] { return static_cast<bool>(Screen()); });
  const Ref<Results::ResultsScreenView> screen = Screen();
  StartRoutine(KeepSceneObjectInactive(&screen->ExitButton().GetNode()));
  StartRoutine(KeepSceneObjectInactive(&screen->DeliveryButton().GetNode()));
  screen->PlayButtonText().SetText(Localize("btn_continue"));
  // The screen's own handling of the button would start another round.
  CV::Framework::Core::Extensions::UIButtonExtensions::RemoveAllListeners(&screen->PlayAgainButton());
  // Has to follow the removal above, which could otherwise take this handler away too.
  screen->PlayAgainButton().Clicked.Subscribe(this, &ResultScreenFtuePresenter::OnContinueClicked);
  _skipSubscription = screen->ObserveSkipButtonClicked().Subscribe(this, [this] { Model->HasSkipped = true; });
  if (const auto topBar = screen->TopBarComponentView()) {
    StartRoutine(KeepButtonNotInteractable(topBar->InventoryButton.Get()));
  }
  StartRoutine(KeepBuyButtonsNotInteractable());
}

void ResultScreenFtuePresenter::OnContinueClicked() {
  // Read now and captured by value, so the signal gets the flag as it was at the click.
  const bool hasSkipped = Model->HasSkipped;
  const auto step = Model->GetFtueStage() == FtueStage::FirstCoreGame ? FtueEventStepTypes::CoreGameResultExit
                                                                      : FtueEventStepTypes::SecondGameResultExit;
  SendSpecialAnalyticsEvent<FtueResultScreenEndAnalyticsSignal>(
      std::string(step),
      {this, [hasSkipped](FtueResultScreenEndAnalyticsSignal& signal) { signal.HasSkipped = hasSkipped; }});
  // Comes last, since completing the stage may end the presenter that sends the event.
  _ftueManager->NotifyCurrentStageCompleted();
}

// The results enable their buy buttons again as they refresh; each frame takes that back.
Routine ResultScreenFtuePresenter::KeepBuyButtonsNotInteractable() {
  while (true) {
    // Looked up afresh each frame, as the screen or its catalog may not be there yet or may have
    // gone.
    const auto screen = Screen();
    if (const auto catalog = screen ? screen->CatalogOverviewView() : nullptr) {
      for (const auto& card : catalog->Cards()) {
        if (card) card->BuyButton().SetInteractable(false);
      }
      if (const auto sectionCard = catalog->SectionCard()) sectionCard->BuyButton().SetInteractable(false);
    }
    co_await NextFrame();
  }
}

Routine ResultScreenFtuePresenter::PlaySequence() {
  co_await WaitUntil([this] { return static_cast<bool>(Screen()); });
  const Ref<Results::ResultsScreenView> screen = Screen();
  Button& continueButton = screen->PlayAgainButton();
  co_await WaitUntil([&] { return continueButton.GetNode().IsActiveInHierarchy(); });

  if (_gameConfig->LinkedFtueStage() == FtueStage::SecondGame) {
    // Continue stays blocked until the story has been told, so the player cannot leave in the
    // middle of it.
    continueButton.SetInteractable(false);
    co_await Delay(2s);
    co_await TriggerDialog(HasAllRewards() ? "ResultScreen_Perfect" : "ResultScreen_NotPerfect");
    continueButton.SetInteractable(true);
  }

  // The hand points at the button's first child where there is one, else at the button; the click
  // awaited is the button's in both cases.
  const std::vector<Ref<Node>> children = continueButton.GetNode().Children();
  const Ref<Node> target = children.empty() ? Ref<Node>(&continueButton.GetNode()) : children.front();
  co_await PointAtButtonAndWaitForClick(HandDelay, target, continueButton.Clicked, WindowLayer::Screen, HandOrder);
}

bool ResultScreenFtuePresenter::HasAllRewards() const {
  return HasWonAllRewards(*_ftueResultService, *_inventoryService);
}

// Without the item prize the answer is no, whatever else was won; with it and without an instant
// bundle it is yes. Otherwise each currency item is compared with the amount collected: for an
// item of 100, a total of 100 passes, while 80 or no entry at all fails.
bool HasWonAllRewards(const Services::FTUE::FtueResultService& results,
                      const Services::Inventory::IInventoryService& inventory) {
  if (!results.ItemPrizeBundle()) return false;
  const auto& instantBundle = results.FtueInstantBundle();
  if (!instantBundle) return true;
  for (const auto& item : instantBundle->Items()) {
    const CurrencyType currency = inventory.GetCurrencyType(item->ExternalItemId);
    if (currency == CurrencyType::None) continue;
    const std::int64_t* won = Find(results.Currencies(), currency);
    if (won == nullptr || *won < item->Amount) return false;
  }
  return true;
}

void ResultScreenFtuePresenter::OnDispose() {
  FtueControllerPresenter::OnDispose();
  _skipSubscription.Dispose();
}

Task<> StartResultScreenScript(Ref<Container> resultsScene, FtueStage stage) {
  const auto factory = resultsScene->Resolve<IFtueFactory>();
  const Ref<ResultScreenFtueView> view = co_await factory->CreateResultScreenFtueObject<ResultScreenFtueView>();
  // Making the view takes time, and the scene may have gone meanwhile.
  if (!view || !resultsScene) co_return;
  const auto script =
      resultsScene->Create<ResultScreenFtuePresenter>(view, std::make_shared<ResultScreenFtueModel>(stage));
  script->StartSequence();
  // Keeps this coroutine, and with it its local references, until the view is destroyed.
  co_await WaitUntil([&] { return !view; });
}

}  // namespace Plumtide::Scenes::FTUE::ResultScreen::UI
