/*
 * Plays two onboardings and decides when each starts. A trigger checker subscribes to signals or
 * models, tests its conditions and starts a presenter, whose `PlaySequence` then runs as a
 * coroutine. The catalog sequence outlines a cost in the open book until that book is hidden; the
 * rewards sequence holds the world's events and the HUD while it leads the player to a bubble.
 * Views can be destroyed during any wait, so references are tested again afterwards. Both
 * sequences finish with `CompleteEvent`, which disposes the presenter.
 */
#include "tutorial/onboarding/CatalogAndRewardsOnboardings.h"

#include <algorithm>

#include "clubhouse/ClubhouseSignals.h"
#include "clubhouse/catalog/ui/CatalogBook.h"
#include "clubhouse/catalog/ui/CatalogPagePool.h"
#include "clubhouse/catalog/ui/CatalogPopUpView.h"
#include "clubhouse/hud/SectionComponents.h"
#include "clubhouse/map/CameraController.h"
#include "clubhouse/world/CustomizableSection.h"
#include "clubhouse/world/ItemSpot.h"
#include "engine/core/DynamicInjection.h"
#include "engine/extensions/Extensions.h"
#include "tutorial/onboarding/Collectibles.h"
#include "tutorial/onboarding/SectionOnboardingPresenter.h"
#include "ui/highlight/HighlightGlowComponent.h"

namespace Plumtide::Scenes::Onboarding {
namespace {

using Engine::Utils::CustomYields::WaitForSecondsOrUntil;
using Scenes::Clubhouse::CatalogBookView;
using Scenes::Clubhouse::CatalogPopUpView;
using Scenes::Clubhouse::ItemSpotView;
using Scenes::Clubhouse::UI::HUD::Own::Domain::ClubhouseFeatures;

constexpr int PointerOrder = 300;

/// Where the glow goes: the cost, within the first item of the book that is crafted from collectibles.
Ref<Node> FirstCollectibleCostIn(const CatalogBookView& book) {
  // The first matching item decides: if its cost has no view to outline, the result is empty and
  // later items are not tried.
  for (const auto& page : book.PageComponents()) {
    if (!page) continue;
    for (const auto& item : page->ItemComponents()) {
      const auto entity = item ? item->Data() : nullptr;
      if (!entity || !IsCraftedFromCollectibles(*entity)) continue;
      // Dereferenced without a test, relying on the check above that the item has a collectible
      // cost.
      const std::size_t index = *FirstCollectibleCost(*entity);
      const auto& costs = item->CostViews();
      // The index counts the entity's costs, while the views may be fewer: index 2 with two views
      // gives no node.
      if (index >= costs.size() || !costs[index]) return {};
      const auto children = costs[index]->GetNode().Children();
      return children.empty() ? Ref<Node>() : children.front();
    }
  }
  return {};
}

}  // namespace

Routine CollectiblesCatalogOnboardingPresenter::PlaySequence() {
  co_await Delay(1s);
  co_await TriggerDialog("OnboardingCollectibles");

  // Null both when the mapper has no pop-up and when its view is of another type.
  const Ref<CatalogPopUpView> popUp = dynamic_cast<CatalogPopUpView*>(_uiMapper->CatalogPopUpView().Get());
  if (!popUp) co_return;
  const auto& books = popUp->BookComponents();
  // Searches afresh at each call, since the open book can change while the routine waits. `books`
  // belongs to the pop-up, so `popUp` is tested before each search.
  const auto openBook = [&books] {
    return std::ranges::find_if(books, [](const auto& view) { return view && view->GetNode().IsActiveInHierarchy(); });
  };
  // The dialog has hidden the catalog, which shows again as it closes.
  co_await WaitForSecondsOrUntil(2s, [&] { return !popUp || openBook() != books.end(); });
  if (!popUp) co_return;
  const auto book = openBook();
  if (book == books.end()) co_return;
  const Ref<Node> cost = FirstCollectibleCostIn(**book);
  if (!cost) co_return;

  _highlight = co_await HighlightTransform(cost);
  if (!_highlight) co_return;
  _highlight->SetRectScale({1.4f, 1.8f});
  co_await CheckToDestroyHighlight(&(*book)->GetNode());
}

Routine CollectiblesCatalogOnboardingPresenter::CheckToDestroyHighlight(Ref<Node> book) {
  // Closing the catalog with the book open hides the book as well: that counts as closing it.
  co_await WaitUntil([book] { return !book || !book->IsActiveInHierarchy(); });
  // The glow goes first, because `CompleteEvent` disposes this presenter and nothing may follow
  // it.
  if (_highlight) _highlight->GetNode().Destroy();
  CompleteEvent();
}

void CollectiblesOnboardingTriggerChecker::OnSubscribe() {
  SignalSubscriber->Subscribe<Scenes::Clubhouse::Signals::ViewedCatalogCollectionsChanged>(
      _listening, this, &CollectiblesOnboardingTriggerChecker::OnViewedCatalogCollectionsChanged);
}

// Renewed and not just ended, so that a later `OnSubscribe` has a live scope to subscribe with.
void CollectiblesOnboardingTriggerChecker::OnUnsubscribe() { _listening.Renew(); }

void CollectiblesOnboardingTriggerChecker::OnViewedCatalogCollectionsChanged(
    const Scenes::Clubhouse::Signals::ViewedCatalogCollectionsChanged& signal) {
  // Another tutorial or onboarding has narrowed the clubhouse: the next book will do.
  const auto hud = Engine::Core::DynamicInjection::TryResolve<Scenes::Clubhouse::IClubhouseHudPresenter>();
  if (!hud || *hud->EnabledClubhouseFeatures() != ClubhouseFeatures::All) return;
  if (!signal.ViewedCatalogEntity || !ShowsCollectibleCosts(*signal.ViewedCatalogEntity)) return;
  // Dropped before the start, so that opening another book cannot start a second sequence.
  _listening.Renew();
  StartSequence<CollectiblesCatalogOnboardingPresenter>("OnboardingCollectiblesCatalog", false);
}

// Without this override the base gives no parent for the hand. A missing HUD view and one that is
// not a `Component` both end as an empty reference.
Ref<Node> ClubhouseRewardsOnboardingPresenter::HandParent() const {
  const auto hud = _uiMapper->ClubhouseHudView();
  auto* component = dynamic_cast<Component*>(hud.Get());
  return component != nullptr ? &component->GetNode() : Ref<Node>();
}

bool ClubhouseRewardsOnboardingPresenter::IsWaiting(
    const std::shared_ptr<Services::Clubhouse::SectionRewardData>& reward) const {
  // A reward counts as collected once it has left the service's list.
  return _sectionRewards->SectionRewards().Contains(reward);
}

Vector2 ClubhouseRewardsOnboardingPresenter::BubbleOnTheHud(const Ref<ItemSpotView>& spot) const {
  // Read anew at each call, as the hand follows the bubble and the bubble can vanish when it is
  // collected; an empty node is then passed on.
  const Ref<Scenes::Clubhouse::SectionRewardComponent> bubble =
      spot ? spot->SectionReward : Ref<Scenes::Clubhouse::SectionRewardComponent>();
  return PointOnTheHud(_worldMapPresenter->ClubhouseCameraController(),
                       bubble ? bubble->CenterTransform() : Ref<Node>());
}

Routine ClubhouseRewardsOnboardingPresenter::PlaySequence() {
  co_await WaitUntil(
      [this] { return _worldMapPresenter->IsEventAvailable() && !_sectionRewards->SectionRewards().IsEmpty(); });

  // Claims the world's events for this sequence, so each way out below has to give them back.
  // Nothing suspends between the wait and the read of element 0, so the list still has one.
  _worldMapPresenter->SetEventAvailable(false);
  const auto reward = _sectionRewards->SectionRewards()[0];
  Ref<ItemSpotView> spot;
  for (const auto& section : _worldMapPresenter->AllSectionViews()) {
    if (!section || section->SectionType() != reward->SectionType) continue;
    for (const auto& candidate : section->ItemSpotViews()) {
      if (candidate && candidate->Id() == reward->ItemSpotID) spot = candidate;
      if (spot) break;
    }
    // Only the first section of the reward's type is searched, whether or not it has the spot.
    break;
  }
  if (!spot) {
    // Nothing shows the bubble: the world is given back, and a later bubble may start it again.
    _worldMapPresenter->SetEventAvailable(true);
    if (const auto checker = TriggerChecker()) checker->StopSequence();
    co_return;
  }
  // The spot can be known before its bubble is shown. If the spot is destroyed meanwhile, the wait
  // ends and the camera move below is skipped.
  co_await WaitUntil([spot] { return !spot || spot->SectionReward; });

  _hudPresenter->SetClubhouseInteractable(ClubhouseFeatures::None);
  if (const auto camera = _worldMapPresenter->ClubhouseCameraController(); camera && spot) {
    // Shared with the callback that the camera holds, so the flag does not depend on this frame.
    const auto arrived = std::make_shared<bool>(false);
    camera->MoveCameraToPosition(spot->GetNode().Position(), 1.5s, {this, [arrived] { *arrived = true; }});
    co_await WaitUntil([arrived] { return *arrived; });
  }
  co_await TriggerDialog("OnboardingClubhouseRewards_1");

  // Opens only the rewards, so that the player can collect the bubble but not wander off. With a
  // delay of 0 s the hand comes at once, unless the reward has already gone.
  _hudPresenter->SetClubhouseInteractable(ClubhouseFeatures::ClubhouseRewards);
  co_await PointAtPositionAndWaitUntil(0s, {this, [this, spot] { return BubbleOnTheHud(spot); }},
                                       {this, [this, reward] { return !IsWaiting(reward); }}, WindowLayer::Screen,
                                       PointerOrder);
  co_await Delay(2.5s);
  co_await TriggerDialog("OnboardingClubhouseRewards_2");

  // The world and the HUD are given back before `CompleteEvent`, as the presenter is disposed by
  // it.
  _worldMapPresenter->SetEventAvailable(true);
  _hudPresenter->SetClubhouseInteractable(ClubhouseFeatures::All);
  CompleteEvent();
}

void ClubhouseRewardsOnboardingTriggerChecker::OnSubscribe() {
  // The conditions can be met in any order, so a change in each one leads to the same check, which
  // ignores the value sent and reads all of them again.
  _appStateService->CurrentState().Subscribe(_subscriptions,
                                             [this](Services::AppStates::Domain::AppState) { CheckForTrigger(); });
  _profileModel->Level().Subscribe(_subscriptions, [this](std::int16_t) { CheckForTrigger(); });
  _sectionRewards->SectionRewards().Added.Subscribe(_subscriptions, [this](const auto&) { CheckForTrigger(); });
}

void ClubhouseRewardsOnboardingTriggerChecker::OnUnsubscribe() { _subscriptions.Renew(); }

void ClubhouseRewardsOnboardingTriggerChecker::CheckForTrigger() {
  // One sequence at a time: several bubbles that come at once start it once.
  if (IsBusy()) return;
  if (*_appStateService->CurrentState() != Services::AppStates::Domain::AppState::Clubhouse) return;
  // With a bubble waiting at level 3 nothing starts; the change to level 4 runs the check again,
  // and it passes if the clubhouse is the current state.
  if (*_profileModel->Level() < TriggerLevel || _sectionRewards->SectionRewards().IsEmpty()) return;
  StartSequence<ClubhouseRewardsOnboardingPresenter>("OnboardingClubhouseRewards", false);
}

}  // namespace Plumtide::Scenes::Onboarding
