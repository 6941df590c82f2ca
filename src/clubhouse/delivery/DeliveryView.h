#pragma once

#include <memory>

#include "clubhouse/delivery/DeliveryComponents.h"
#include "engine/views/PanelPresenter.h"
#include "platform/reactive/ReactiveCollection.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/world/Camera.h"
#include "ui/bag/ClubItemData.h"

namespace Plumtide::Scenes::Clubhouse {

/// What stands in the world of a delivery: the items in the box, and whether a vault is there.
class DeliveryModel final : public Engine::Core::PanelModel {
 public:
  using Item = std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemData>;

  ReactiveCollection<Item> RegularItems;
  ReactiveProperty<bool> HasVault;

  void UpdateRegularItems(const std::vector<Item>& items);
  void UpdateVaultCount(int count) { HasVault = count > 0; }
};

/// The truck, the box and the vault in the world, and where the camera looks while they come.
class DeliveryView final : public Engine::Core::PanelView<DeliveryModel> {
 public:
  Ref<DeliveryTruck> Truck() const { return _deliveryTruck; }
  Ref<DeliveryBox> RegularBox() const { return _regularBox; }
  Ref<DeliveryVault> Vault() const { return _vault; }
  Ref<Platform::Camera> ClubhouseCamera() const { return _clubhouseCamera; }
  Ref<Node> BoxCameraTarget() const { return _boxCameraTarget; }
  Ref<Node> VaultCameraTarget() const { return _vaultCameraTarget; }
  Seconds CameraMoveTime() const { return *_cameraMoveTime; }

 private:
  void OnModelApplied(const std::shared_ptr<DeliveryModel>& model) override;
  void OnDispose() override { _modelSubscriptions.Renew(); }

  Wired<DeliveryBox> _regularBox{this, "regularBox"};
  Wired<DeliveryVault> _vault{this, "vault"};
  Wired<DeliveryTruck> _deliveryTruck{this, "deliveryTruck"};
  Wired<Platform::Camera> _clubhouseCamera{this, "clubhouseCamera"};
  Wired<Node> _boxCameraTarget{this, "boxCameraTarget"};
  Wired<Node> _vaultCameraTarget{this, "vaultCameraTarget"};
  Wired<Seconds> _cameraMoveTime{this, "cameraMoveTime", 1s};
  Scope _modelSubscriptions{this};
};

}  // namespace Plumtide::Scenes::Clubhouse
