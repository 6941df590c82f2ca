#pragma once

#include <memory>
#include <optional>
#include <string>

#include "clubhouse/sections/domain/ItemSpotEntity.h"
#include "engine/views/PanelPresenter.h"
#include "platform/tweens/Tween.h"

namespace Plumtide::Services::Clubhouse {
class IClubHouseService;
}
namespace Plumtide::Services::Clubhouse::Delivery {
class IDeliveryItemsService;
}
namespace Plumtide::Scenes::Clubhouse::Factory {
class IClubhouseFactory;
}

namespace Plumtide::Scenes::Clubhouse {

class ClubItemView;
class SectionRewardComponent;
class UtilityItemBubbleView;

struct ItemSpotModel final : Engine::Core::PanelModel {
  explicit ItemSpotModel(std::shared_ptr<Services::Clubhouse::ItemSpotEntity> entity)
      : ItemSpotEntity(std::move(entity)) {}

  std::shared_ptr<Services::Clubhouse::ItemSpotEntity> ItemSpotEntity;
};

/// A place in a section where one club item stands. It keeps the item's tint, whichever view shows the item.
class ItemSpotView final : public Engine::Core::PanelView<ItemSpotModel> {
 public:
  static constexpr float LockedColorValue = 0.5f;

  /// The spot's item has changed, or somebody wants it shown again.
  Event<std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemEntity>> ItemUpdated;

  /// Null without a model.
  std::shared_ptr<Services::Clubhouse::ItemSpotEntity> Entity() const {
    return Model ? Model->ItemSpotEntity : nullptr;
  }
  int Id() const { return *_id; }
  int TappingSortingLayer() const { return *_tappingSortingLayer; }

  void SetLocked(bool isLocked);
  void SetAlpha(float alpha);
  void ForceSetColor(Color color);
  void TweenAlpha(float fromAlpha, float toAlpha, Seconds duration);
  /// Shows the spot's item again, in case another view stands in its place.
  void HardUpdate();

  const Ref<ClubItemView>& ItemView() const { return _clubItemView; }
  void SetItemView(Ref<ClubItemView> view);
  Color ItemColor() const { return _itemColor; }
  /// Tints the item's view, if there is one.
  void ReapplyColor();

  /// The item asked for last; the view that arrives for it is the one that stays.
  std::optional<std::string> CurrentItemAssetName;
  std::int64_t CurrentItemId = 0;
  /// Of the section that holds the spot.
  int SectionType = 0;
  /// The bubble of the reward that waits over the spot, if any.
  Ref<SectionRewardComponent> SectionReward;
  /// The bubble of the utility item that the spot takes, if any.
  Ref<UtilityItemBubbleView> UtilityItemBubble;

 private:
  void OnModelApplied(const std::shared_ptr<ItemSpotModel>& model) override;
  void OnDispose() override { _modelSubscriptions.Renew(); }
  void OnDestroy() override { _alphaTween.Kill(); }

  Wired<int> _id{this, "spotId"};
  Wired<int> _tappingSortingLayer{this, "tappingSortingLayer", 0};
  Scope _modelSubscriptions{this};
  Tween _alphaTween;
  Ref<ClubItemView> _clubItemView;
  Color _itemColor{1, 1, 1, 1};
};

/// Keeps the view of the spot's item in step with the spot.
class ItemSpotPresenter final : public Engine::Core::PanelPresenter<ItemSpotView, ItemSpotModel> {
 public:
  using PanelPresenter::PanelPresenter;

  /// Once the first item has been shown, or has failed to be.
  bool IsInitialized() const { return _isInitialized; }

 private:
  void OnApplyView(ItemSpotView& view) override;
  void OnInjected() override { Initialize(); }
  void OnDispose() override { _listening.End(); }
  Task<> Initialize();
  Task<> UpdateItemView(std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemEntity> itemEntity);
  /// Whether the update has ended.
  Task<bool> ShowUtilityPreview(const Services::Clubhouse::Catalog::Domain::ClubItemEntity& itemEntity);
  Task<> ShowItem(std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemData> data);

  Inject<Factory::IClubhouseFactory> _clubhouseFactory;
  Inject<Services::Clubhouse::IClubHouseService> _clubhouseService;
  Inject<Services::Clubhouse::Delivery::IDeliveryItemsService> _deliveryItemsService;
  Scope _listening{this};
  bool _isInitialized = false;
};

}  // namespace Plumtide::Scenes::Clubhouse
