/*
 * Runs the clubhouse world: it builds presenters for the parent sections, signals when everything
 * has loaded, and hangs reward and utility bubbles over item spots. Spots are found by walking the
 * section views afresh through AllSectionViews. Bubbles come from the factory after a wait, so the
 * spot and View are checked again before a bubble is attached. A friend's clubhouse gets neither
 * kind of bubble. OnDispose ends the reward subscriptions and disposes the presenters made here.
 */
#include "clubhouse/world/WorldPresenter.h"

#include <set>

#include "app/connection/IConnectionMonitorService.h"
#include "clubhouse/delivery/DeliveryPresenter.h"
#include "clubhouse/factory/IClubhouseFactory.h"
#include "clubhouse/hud/SectionComponents.h"
#include "clubhouse/map/CameraController.h"
#include "clubhouse/sections/IClubHouseService.h"
#include "clubhouse/utility/UtilityItemBubble.h"
#include "clubhouse/world/CustomizableSection.h"
#include "clubhouse/world/ItemSpot.h"
#include "clubhouse/world/StartCameraPosition.h"
#include "engine/audiosignals/AudioSignals.h"
#include "engine/audiosignals/IMusicManager.h"
#include "engine/scenes/IPTDSceneLoader.h"
#include "framework/core/logging/CVLog.h"
#include "framework/core/logging/PTDLogType.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/container/Container.h"
#include "platform/tasks/Waits.h"
#include "platform/world/Camera.h"

using Plumtide::Engine::Core::SceneLoading::Signals::ClubhouseLoadedSignal;

namespace Plumtide::Scenes::Clubhouse {
namespace {

// Walks depth first, which puts a parent before its children: P1 with children C1 and C2, then P2,
// gives P1, C1, C2, P2. Empty references are skipped, so callers may use the results without a
// null check.
void CollectSections(const Ref<CustomizableSectionView>& view, std::vector<Ref<CustomizableSectionView>>& all) {
  if (!view) return;
  all.push_back(view);
  for (const Ref<CustomizableSectionView>& child : view->SectionViews()) CollectSections(child, all);
}

}  // namespace

void WorldPresenter::Initialize() {
  if (StartCameraPosition) {
    if (const Ref<Camera> camera = ClubhouseCamera()) camera->SetPosition(*StartCameraPosition);
    // The position serves one start. It is cleared even when there is no camera to move, so it
    // cannot carry over to a later scene.
    StartCameraPosition.reset();
  }
  if (View && View->DeliveryView()) {
    _deliveryPresenter =
        _diContainer->Create<Clubhouse::DeliveryPresenter>(View->DeliveryView(), std::make_shared<DeliveryModel>());
  }

  if (View) {
    for (const Ref<CustomizableSectionView>& view : View->CustomizableParentSections()) {
      if (!view) continue;
      const auto section = _clubhouseService->Model().FindSection(view->SectionType());
      // A section without an entity gets no presenter, so loading does not wait for it.
      // AllSectionViews still lists it, since that reads views and not presenters.
      if (!section) {
        CVLog::LogWarning(PTDLogType::Customization, "Missing section with type {0} from config", view->SectionType());
        continue;
      }
      _parentSectionPresenters.push_back(
          Make<CustomizableSectionPresenter>(view, std::make_shared<CustomizableSectionModel>(section)));
    }
  }
  _musicManager->PlayMusic<Engine::Audio::Signals::EnterClubhouse>(true);

  // Comes after the section presenters are made, because they build the spots' presenters, and
  // AddUtilityItemBubble passes over spots that have no entity yet.
  if (!_clubhouseService->IsFriendClubhouse()) {
    FollowSectionRewards();
    PlaceUtilityItemBubbles();
  }
  // Started but not awaited, so Initialize returns while the loading goes on.
  WaitUntilLoaded();
}

// Looks again once a frame, because readiness is made up of sections, factory and connection
// together, and then sends the signal once.
Task<> WorldPresenter::WaitUntilLoaded() {
  const auto monitor = _diContainer->Resolve<Services::Connection::IConnectionMonitorService>();
  while (!HasLoaded(*monitor)) co_await NextFrame();
  _signalSender->SendEmpty<ClubhouseLoadedSignal>();
}

bool WorldPresenter::HasLoaded(const Services::Connection::IConnectionMonitorService& monitor) const {
  // With no presenters this is true at once. A spot whose item failed to load counts as
  // initialized too, so a missing template does not hold up the signal.
  const bool sectionsReady =
      std::ranges::all_of(_parentSectionPresenters, [](const auto& presenter) { return presenter->IsInitialized(); });
  return sectionsReady && !_clubhouseFactory->CreationTasksInProgress() && monitor.IsConnectedAndLoggedIn().Value();
}

void WorldPresenter::SetEventAvailable(bool available) {
  // The plain flag is set first, so subscribers roused by the reactive one find both in agreement.
  _isEventAvailable = available;
  _isEventAvailableReactive = available;
}

std::shared_ptr<IDeliveryPresenter> WorldPresenter::DeliveryPresenter() const { return _deliveryPresenter; }

Ref<CameraController> WorldPresenter::ClubhouseCameraController() const {
  return View ? View->CameraController() : Ref<Clubhouse::CameraController>();
}

Ref<Camera> WorldPresenter::ClubhouseCamera() const {
  const Ref<Clubhouse::CameraController> controller = ClubhouseCameraController();
  return controller ? controller->Camera() : Ref<Camera>();
}

std::vector<Ref<CustomizableSectionView>> WorldPresenter::AllSectionViews() const {
  std::vector<Ref<CustomizableSectionView>> all;
  if (View) {
    for (const Ref<CustomizableSectionView>& view : View->CustomizableParentSections()) CollectSections(view, all);
  }
  return all;
}

Ref<Node> WorldPresenter::ClubhouseRewardsParent() const {
  return View ? View->ClubhouseRewardItemsContainer() : Ref<Node>();
}

void WorldPresenter::OnCatalogClosed(bool hasBoughtItem) {
  if (hasBoughtItem && _deliveryPresenter) _deliveryPresenter->ShowDeliveryTruck();
}

Ref<DeliveryBox> WorldPresenter::RegularBox() const {
  return _deliveryPresenter && _deliveryPresenter->View ? _deliveryPresenter->View->RegularBox() : nullptr;
}

Ref<DeliveryVault> WorldPresenter::Vault() const {
  return _deliveryPresenter && _deliveryPresenter->View ? _deliveryPresenter->View->Vault() : nullptr;
}

Ref<ItemSpotView> WorldPresenter::GetItemSpotViewByEntity(const Services::Clubhouse::ItemSpotEntity& spotEntity,
                                                          Ref<CustomizableSectionView>& sectionView) const {
  // Cleared first, so a search without a match does not leave the caller with a section from
  // before.
  sectionView = nullptr;
  for (const Ref<CustomizableSectionView>& section : AllSectionViews()) {
    for (const Ref<ItemSpotView>& spot : section->ItemSpotViews()) {
      // Compares the entities themselves and not their pointers.
      if (spot && spot->Entity() && *spot->Entity() == spotEntity) {
        sectionView = section;
        return spot;
      }
    }
  }
  return {};
}

Ref<ItemSpotView> WorldPresenter::GetItemSpotViewForId(int sectionType, std::int64_t itemSpotId) const {
  for (const Ref<CustomizableSectionView>& section : AllSectionViews()) {
    if (section->SectionType() != sectionType) continue;
    for (const Ref<ItemSpotView>& spot : section->ItemSpotViews()) {
      if (spot && spot->Id() == itemSpotId) return spot;
    }
    // The first section of the type settles the search; a later one of the same type is not looked
    // at.
    return {};
  }
  return {};
}

// Rewards show from level 4 on.
void WorldPresenter::FollowSectionRewards() {
  constexpr int FirstLevel = 4;
  if (!_profileModel || !_sectionRewardServiceModel) return;
  // At level 3 this waits for the level to change and subscribes to no rewards yet.
  if (*_profileModel->Level() < FirstLevel) {
    _profileModel->Level().Changed().Subscribe(_sectionRewardSubscriptions, [this](std::int16_t level) {
      if (level < FirstLevel) return;
      // Ends the level subscription before the same scope takes the reward subscriptions.
      // Otherwise the next level gained would run this again and every reward would be followed
      // twice.
      _sectionRewardSubscriptions.Renew();
      FollowSectionRewards();
    });
    return;
  }
  const auto& rewards = _sectionRewardServiceModel->SectionRewards();
  rewards.Added.Subscribe(_sectionRewardSubscriptions, [this](const auto& change) { AddSectionReward(change.Value); });
  rewards.Removed.Subscribe(_sectionRewardSubscriptions,
                            [this](const auto& change) { RemoveSectionReward(*change.Value); });
  rewards.Reset.Subscribe(_sectionRewardSubscriptions, [this] { RemoveAllSectionRewards(); });
  // Rewards already in the list were there before the subscription to Added, so they are added by
  // hand.
  for (const auto& reward : rewards) AddSectionReward(reward);
}

// Holds the reward by shared pointer, which keeps it alive through the wait and lets it be looked
// up in the list afterwards.
Task<> WorldPresenter::AddSectionReward(std::shared_ptr<Services::Clubhouse::SectionRewardData> reward) {
  if (!reward || _clubhouseService->IsFriendClubhouse()) co_return;
  Ref<ItemSpotView> spot;
  for (const Ref<CustomizableSectionView>& section : AllSectionViews()) {
    if (section->SectionType() != reward->SectionType) continue;
    for (const Ref<ItemSpotView>& candidate : section->ItemSpotViews()) {
      if (candidate && candidate->Id() == reward->ItemSpotID) spot = candidate;
      if (spot) break;
    }
    break;
  }
  if (!spot) {
    CVLog::LogWarning(PTDLogType::Clubhouse, "Unused item spot chosen for section reward, ignoring it");
    co_return;
  }
  const Ref<SectionRewardComponent> bubble = co_await _clubhouseFactory->CreateSectionRewardComponent(&spot->GetNode());
  // The reward may have been claimed or removed while its bubble was being made, and the spot may have gone.
  const auto& rewards = _sectionRewardServiceModel->SectionRewards();
  // The lookup goes by pointer, so an equal reward held in another object does not count as this
  // one.
  if (!spot || !View || std::ranges::find(rewards, reward) == rewards.end()) {
    _clubhouseFactory->ReturnSectionRewardComponent(bubble);
    co_return;
  }
  if (!bubble) co_return;
  // The bubble is made at the spot and then moved under the common container, keeping its world
  // position so that it stays over the spot. Without a container it remains the spot's child.
  if (const Ref<Node> parent = ClubhouseRewardsParent())
    bubble->GetNode().SetParent(*parent, Node::Keep::WorldPosition);
  bubble->ApplyModel(reward);
  // Set last. A removal during the wait finds no bubble here, and the check after the wait then
  // gives the new one back.
  spot->SectionReward = bubble;
}

void WorldPresenter::RemoveSectionReward(const Services::Clubhouse::SectionRewardData& reward) {
  const Ref<ItemSpotView> spot = GetItemSpotViewForId(reward.SectionType, reward.ItemSpotID);
  if (!spot || !spot->SectionReward) return;
  _clubhouseFactory->ReturnSectionRewardComponent(spot->SectionReward);
  // Cleared so that a later removal or reset does not return the same bubble twice.
  spot->SectionReward = nullptr;
}

void WorldPresenter::RemoveAllSectionRewards() {
  // Goes through the spots instead of the rewards, so it does not depend on what the list still
  // holds after a reset.
  for (const Ref<CustomizableSectionView>& section : AllSectionViews()) {
    for (const Ref<ItemSpotView>& spot : section->ItemSpotViews()) {
      if (!spot || !spot->SectionReward) continue;
      _clubhouseFactory->ReturnSectionRewardComponent(spot->SectionReward);
      spot->SectionReward = nullptr;
    }
  }
}

// One bubble for each kind of utility item, over the first spot of its section that takes it.
void WorldPresenter::PlaceUtilityItemBubbles() {
  if (!_utilityItemServiceModel) return;
  std::set<std::int64_t> kinds;
  for (const auto& [id, item] : _utilityItemServiceModel->UtilityItems()) {
    // Kinds 7, 7 and 9 lead to two calls, for the first 7 and for the 9. If that first 7 finds no
    // spot, the second is not tried.
    if (item && kinds.insert(item->Type).second) AddUtilityItemBubble(item);
  }
}

Task<> WorldPresenter::AddUtilityItemBubble(
    std::shared_ptr<Services::Clubhouse::Catalog::Domain::UtilityItemData> item) {
  if (!_clubhouseService->Model().FindSection(item->SectionType)) co_return;
  Ref<ItemSpotView> spot;
  for (const Ref<CustomizableSectionView>& section : AllSectionViews()) {
    if (section->SectionType() != item->SectionType) continue;
    for (const Ref<ItemSpotView>& candidate : section->ItemSpotViews()) {
      const auto entity = candidate ? candidate->Entity() : nullptr;
      if (!entity) continue;
      const auto placeable = entity->ItemSpotData->PlacableItems();
      // A spot takes the item if the item's id is among its placeable ones, whatever stands there
      // now.
      if (std::ranges::any_of(placeable, [&](const auto& data) { return data && data->Id == item->Id; })) {
        spot = candidate;
        break;
      }
    }
    break;
  }
  if (!spot) co_return;
  const Ref<UtilityItemBubbleView> bubble = co_await _clubhouseFactory->CreateUtilityItemComponent(&spot->GetNode());
  // The world may have been left during the wait, and the presenter below needs the bubble as well
  // as the spot's entity.
  if (!bubble || !spot || !View) co_return;
  bubble->GetNode().SetName("utilityBubble_" + std::to_string(spot->Id()));
  auto presenter =
      _diContainer->Create<UtilityItemBubblePresenter>(bubble, Make<UtilityItemBubbleModel>(item, spot->Entity()));
  // Kept here so that OnDispose can dispose it.
  _utilityItemBubblePresenters.push_back(std::move(presenter));
  if (const Ref<Node> parent = View->ClubhouseUtilityItemContainer()) {
    bubble->GetNode().SetParent(*parent, Node::Keep::WorldPosition);
  }
  spot->UtilityItemBubble = bubble;
}

void WorldPresenter::OnDispose() {
  // The subscriptions go first, so that changes to the rewards no longer reach this presenter
  // while the rest is taken down.
  _sectionRewardSubscriptions.Renew();
  for (const auto& presenter : _utilityItemBubblePresenters) presenter->Dispose();
  _utilityItemBubblePresenters.clear();
  if (_deliveryPresenter) _deliveryPresenter->Dispose();
  // From here on DeliveryPresenter, RegularBox and Vault give null, and OnCatalogClosed does
  // nothing.
  _deliveryPresenter = nullptr;
  for (const auto& presenter : _parentSectionPresenters) presenter->Dispose();
  _parentSectionPresenters.clear();
}

std::vector<Ref<UI::Town::TownAreaComponent>> WorldPresenter::TownAreas() const {
  return View ? View->TownAreas() : std::vector<Ref<UI::Town::TownAreaComponent>>();
}

Ref<UI::Town::TownCloudsManager> WorldPresenter::CloudsManager() const {
  return View ? View->CloudsManager() : nullptr;
}

}  // namespace Plumtide::Scenes::Clubhouse
