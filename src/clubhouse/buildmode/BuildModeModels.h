#pragma once

// The models of build mode and of its item swap menu. Build mode's flag is the HUD's, and the menu's state is shared
// by both models, so each holds those properties by reference.

#include <memory>
#include <vector>

#include "clubhouse/buildmode/SwapMenuData.h"
#include "clubhouse/hud/domain/ClubhouseFeatures.h"
#include "engine/views/PanelPresenter.h"
#include "platform/math/Geometry.h"

namespace Plumtide::Scenes::Clubhouse {

using UI::HUD::Own::Domain::ClubhouseFeatures;

class CustomizableSectionView;
class ItemSpotView;

class BuildModeModel final : public Engine::Core::PanelModel {
 public:
  BuildModeModel(ReactiveProperty<bool>& isActive, ReactiveProperty<ClubhouseFeatures>& enabledClubhouseFeatures)
      : IsActive(isActive), EnabledClubhouseFeatures(enabledClubhouseFeatures) {}

  /// Written by the item swap menu alone.
  ReactiveProperty<bool>& IsActive;
  ReactiveProperty<ClubhouseFeatures>& EnabledClubhouseFeatures;
  ReactiveProperty<SwapMenuState> CurrentSwapMenuState{SwapMenuState::ItemSpot};
  /// A hold on a club item is under way, and how far, as a share of the time that enters build mode.
  ReactiveProperty<bool> IsLongPressActive;
  ReactiveProperty<float> LongPressPercentage;
  /// Where the finger is, on the canvas.
  ReactiveProperty<Vector2> LongPressPosition;
};

class ItemSwapMenuModel final : public Engine::Core::PanelModel {
 public:
  ItemSwapMenuModel(ReactiveProperty<bool>& isActive, ReactiveProperty<SwapMenuState>& currentMenuState)
      : CurrentMenuState(currentMenuState), IsActive(isActive) {}

  /// The entry at the chosen index; null for the empty choice, and when there is none.
  SwapMenuEntry CurrentSelectedItem() const;
  /// Forgets the spot, its section and the choices; keeps the entries.
  void Clear();

  /// The delivered items to walk through, in order.
  std::vector<Clubhouse::ClubItemShowData> ClubItemShowData;
  ReactiveProperty<int> CurrentItemShowDataIndex;
  ReactiveProperty<SwapMenuState>& CurrentMenuState;
  /// The menu is open: build mode is on.
  ReactiveProperty<bool>& IsActive;
  /// Another spot can be stepped to.
  ReactiveProperty<bool> CanSwitchItemSpots;
  /// What will be committed: the last chosen entry that the player owns; null for the empty choice.
  std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemEntity> LastValidItem;
  /// What stood on the spot when it was selected; null when that was the empty choice.
  std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemEntity> InitialItem;
  ReactiveProperty<Ref<ItemSpotView>> CurrentItemSpotView;
  ReactiveProperty<Ref<CustomizableSectionView>> CurrentSectionView;
  ReactiveProperty<int> CurrentSelectedItemIndex;
  ReactiveProperty<std::shared_ptr<SwapMenuData>> CurrentMenuData;
};

inline SwapMenuEntry ItemSwapMenuModel::CurrentSelectedItem() const {
  const auto& menu = *CurrentMenuData;
  const int index = *CurrentSelectedItemIndex;
  if (!menu || index < 0 || index >= static_cast<int>(menu->PossibleItems.size())) return nullptr;
  return menu->PossibleItems[static_cast<std::size_t>(index)];
}

/// Two choices are the same instance, or both the empty choice.
inline bool IsSameChoice(const std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemEntity>& left,
                         const std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemEntity>& right) {
  if (!left || !right) return !left && !right;
  return left->InstanceId == right->InstanceId;
}

inline void ItemSwapMenuModel::Clear() {
  LastValidItem = nullptr;
  InitialItem = nullptr;
  CurrentSectionView = nullptr;
  CurrentItemSpotView = nullptr;
}

}  // namespace Plumtide::Scenes::Clubhouse
