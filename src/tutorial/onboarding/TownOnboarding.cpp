/*
 * Plays the Market's sequence as one coroutine: it waits for the hub, locks the HUD, binds a town
 * service of the onboarding's own, has the section unlocked and then leads through one trade.
 * Steps report through the flags SectionUnlocked and _hasTraded, and a flag left down ends the run
 * unrecorded with the hub given back. CompleteEvent is reached only when both the section and the
 * trade are done.
 */
#include "tutorial/onboarding/TownOnboarding.h"

#include "clubhouse/townmap/ITownMapPresenter.h"
#include "clubhouse/townmap/TownMapSignals.h"
#include "clubhouse/townmap/TownSections.h"
#include "clubhouse/townmap/popups/TownTradePopUp.h"
#include "engine/core/DynamicInjection.h"
#include "framework/core/logging/PTDLogType.h"
#include "tutorial/onboarding/OnboardingTownMapService.h"

namespace Plumtide::Scenes::Onboarding {
namespace {

using Scenes::Clubhouse::UI::Town::TownMapServiceChanged;
using Scenes::Clubhouse::UI::Town::TownMapTradeNodeSpotView;
using Scenes::Clubhouse::UI::Town::TownSectionView;
using Scenes::Clubhouse::UI::Town::TownTradePopUpView;

/// The first node of the district that offers a trade.
Ref<TownMapTradeNodeSpotView> FirstOpenTrade(const TownSectionView& market) {
  for (const auto& spot : market.TradeNodeSpots()) {
    // A spot with no current node is passed over, just like one whose node has an empty list of
    // trades.
    const auto& info = spot ? spot->CurrentNodeInfo() : nullptr;
    if (info && !info->Entity().TradeOptionEntities.empty()) return spot;
  }
  return {};
}

}  // namespace

bool TownOnboardingTriggerChecker::IsAvailable(const Domain::OnboardingSaveData& saveData) const {
  return OnboardingTriggerChecker::IsAvailable(saveData) && _townMapParamConfig->IsTownEnabled;
}

Routine TownOnboardingPresenter::PlaySequence() {
  co_await WaitForTheHub();
  const auto section = _clubHouseService->Model().FindSection(OnboardingSection);
  // A player who cannot pay for the Market would be held here: the sequence waits for a sign-in at which they can.
  if (!section || !IsAffordableOrUnlocked(*section)) co_return EndUnrecorded();

  // From here on the HUD is held and the scene has another town service, so each early exit below
  // goes through EndUnrecorded, which undoes both.
  LockHud();
  UseTheOnboardingsTownService();
  co_await TriggerDialog("OnboardingTown_1");

  Ref<TownSectionView> market;
  for (const auto& town : _townMapPresenter->TownSections()) {
    if (town && town->SectionType() == OnboardingSection) {
      market = town;
      break;
    }
  }
  const Ref<Node> lock =
      market && market->CustomizableSectionView() ? market->CustomizableSectionView()->LockTransform() : Ref<Node>();
  if (!market) co_return EndUnrecorded();
  // Without a lock the camera stays where it is, and OnTheHud later yields the origin, which the
  // hand takes for no target.
  if (lock) co_await ZoomAndMoveCamera(10, 2s, lock->Position());

  // A section built in an earlier run that broke off before its trade skips the unlocking and goes
  // on to the third dialog.
  if (!*section->IsUnlocked()) {
    co_await Delay(0.5s);
    co_await TriggerDialog("OnboardingTown_2");
    co_await UnlockSection(section, lock);
    if (!SectionUnlocked) co_return EndUnrecorded();
  }

  co_await TriggerDialog("OnboardingTown_3");
  co_await Delay(0.5s);
  co_await TradeOnce(market);
  if (!_hasTraded) co_return EndUnrecorded();

  co_await TriggerDialog("OnboardingTown_4");
  // This also stops the present routine, which then runs only as far as its next wait.
  // CompleteEvent must therefore follow with no co_await in between, or the onboarding would not
  // be recorded.
  ResetFtueSettings();
  CompleteEvent();
}

Routine TownOnboardingPresenter::TradeOnce(Ref<TownSectionView> market) {
  const auto spot = FirstOpenTrade(*market);
  if (!spot) {
    CVLog::LogError(PTDLogType::Town, "Couldn't find a trade node with active trades for town onboarding");
    co_return;
  }
  const auto& node = spot->CurrentNodePresenter;
  // The hand follows the node's own view where there is one, and otherwise the spot that holds it.
  const Ref<Node> nodeView = node && node->NodeView() ? &node->NodeView()->GetNode() : &spot->GetNode();
  co_await ZoomAndMoveCamera(7, 1s, nodeView->Position());

  SetFeatures(ClubhouseFeatures::TownPopUps);
  co_await PointAtPositionAndWaitUntil(0.3s, {this, [this, nodeView] { return OnTheHud(nodeView); }},
                                       {this, [this] { return bool(_uiMapper->TownTradePopUpView()); }},
                                       WindowLayer::Screen, PointerOrder);

  const Ref<TownTradePopUpView> popUp = dynamic_cast<TownTradePopUpView*>(_uiMapper->TownTradePopUpView().Get());
  const auto& option = spot->CurrentNodeInfo() ? *spot->CurrentNodeInfo()->CurrentTradeOption : nullptr;
  // The trade is paid: a player who cannot pay it is let go.
  if (!popUp || !option || !*option->CostData->CanAfford()) co_return;
  if (const auto close = popUp->CloseButton()) close->SetActive(false);
  popUp->HorizontalScroll().SetInteractible(false);
  StartRoutine(KeepButtonNotInteractable(&popUp->IncreaseTradeButton()));
  StartRoutine(KeepButtonNotInteractable(&popUp->DecreaseTradeButton()));

  // A tap outside closes the pop-up; then there is nothing left to point at.
  bool clicked = false;
  // Declared after the flag, and so destroyed before it: the handler writes to that local through
  // a reference.
  Scope listening(this);
  popUp->UseTradeButton().Clicked.Subscribe(listening, [&clicked] { clicked = true; });
  // Runs beside this routine instead of being awaited, because it waits for a click that cannot
  // come once the pop-up is gone. The wait below ends on either event and then stops the pointing.
  RoutineHandle pointing = StartRoutine(PointAtButtonAndWaitForClick(
      1s, &popUp->UseTradeButton().GetNode(), popUp->UseTradeButton().Clicked, WindowLayer::PopUp, PointerOrder, 270));
  co_await WaitUntil([&] { return clicked || !popUp; });
  pointing.Stop();
  DeleteHandPointer();
  if (!clicked) co_return;

  co_await Delay(2s);
  // The close button was hidden above, so the sequence closes the window itself once the trade has
  // had two seconds to show.
  if (const auto opened = node ? node->OpenedWindowController() : nullptr) WindowManager->Close(*opened);
  co_await Delay(0.8s);
  _hasTraded = true;
}

void TownOnboardingPresenter::UseTheOnboardingsTownService() {
  Container* scene = Engine::Core::DynamicInjection::GetSceneContainer();
  if (scene == nullptr) return;
  // Made and started here: starting the scene's container again would also start what others bound into it since.
  const auto service = scene->Create<OnboardingTownMapService>();
  service->Initialize();
  scene->BindInstance(service);
  scene->Link(*this);
  // Sent last, so that a listener that looks up the service on hearing it finds the new one
  // already bound.
  _signalSender->SendEmpty<TownMapServiceChanged>();
}

void TownOnboardingPresenter::GiveBackTheScene() {
  Container* scene = Engine::Core::DynamicInjection::GetSceneContainer();
  // PlaySequence can end before the service was ever bound; then there is nothing to drop and no
  // change to announce.
  if (scene == nullptr || !scene->Has<OnboardingTownMapService>()) return;
  scene->Drop<OnboardingTownMapService>();
  _signalSender->SendEmpty<TownMapServiceChanged>();
}

}  // namespace Plumtide::Scenes::Onboarding
