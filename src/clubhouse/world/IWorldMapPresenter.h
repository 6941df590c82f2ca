#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/Namespaces.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/scene/Node.h"

namespace Platform {
class Camera;
}
namespace Plumtide::Services::Clubhouse {
class ItemSpotEntity;
}

namespace Plumtide::Scenes::Clubhouse {

class CameraController;
class CustomizableSectionView;
class DeliveryBox;
class IDeliveryPresenter;
class DeliveryVault;
class ItemSpotView;
namespace UI::Town {
class TownAreaComponent;
class TownCloudsManager;
}  // namespace UI::Town

/// The clubhouse's world, for the screens over it.
class IWorldMapPresenter {
 public:
  virtual ~IWorldMapPresenter() = default;

  /// The gate that lets one world event run at a time, such as a delivery or a story. Each closes it while it runs.
  virtual bool IsEventAvailable() const = 0;
  virtual void SetEventAvailable(bool available) = 0;
  virtual const ReactiveProperty<bool>& IsEventAvailableReactive() const = 0;

  virtual Ref<CameraController> ClubhouseCameraController() const = 0;
  virtual Ref<Camera> ClubhouseCamera() const = 0;
  /// Every section's view, each parent before its children.
  virtual std::vector<Ref<CustomizableSectionView>> AllSectionViews() const = 0;
  virtual Ref<Node> ClubhouseRewardsParent() const = 0;
  virtual void OnCatalogClosed(bool hasBoughtItem) = 0;
  /// Null, and no section, if no view shows the spot.
  virtual Ref<ItemSpotView> GetItemSpotViewByEntity(const Services::Clubhouse::ItemSpotEntity& spotEntity,
                                                    Ref<CustomizableSectionView>& sectionView) const = 0;
  virtual Ref<ItemSpotView> GetItemSpotViewForId(int sectionType, std::int64_t itemSpotId) const = 0;
  /// Null once the world has been disposed.
  virtual std::shared_ptr<IDeliveryPresenter> DeliveryPresenter() const = 0;
  virtual Ref<DeliveryBox> RegularBox() const = 0;
  virtual Ref<DeliveryVault> Vault() const = 0;
  virtual std::vector<Ref<UI::Town::TownAreaComponent>> TownAreas() const = 0;
  virtual Ref<UI::Town::TownCloudsManager> CloudsManager() const = 0;
};

}  // namespace Plumtide::Scenes::Clubhouse
