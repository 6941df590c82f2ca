/*
 * Presents a world made of a few public fields that a test fills in: the event gate, the camera
 * controller, the delivery box, the vault and the town areas. The getters read those fields at the
 * time of the call, so a test can replace them midway. Everything else about the world answers
 * with an empty reference or list, and callers must cope with that.
 */
#pragma once

#include <memory>
#include <vector>

#include "clubhouse/delivery/DeliveryComponents.h"
#include "clubhouse/map/CameraController.h"
#include "clubhouse/townmap/TownSections.h"
#include "clubhouse/world/IWorldMapPresenter.h"

namespace Testing {

/// The clubhouse's world as the screens over it see it: the event gate, and whatever camera, delivery and areas a
/// test gives it. It has no sections.
struct FakeWorld final : Platform::Object, Plumtide::Scenes::Clubhouse::IWorldMapPresenter {
  template <class T>
  using Ref = Platform::Ref<T>;
  using Node = Platform::Node;
  DESCRIBE_BASES(FakeWorld, IWorldMapPresenter)

  bool IsEventAvailable() const override { return Available.Value(); }
  // Writes the property that both IsEventAvailable and IsEventAvailableReactive expose, so the
  // plain and the reactive view of the gate cannot disagree.
  void SetEventAvailable(bool available) override { Available = available; }
  const Platform::ReactiveProperty<bool>& IsEventAvailableReactive() const override { return Available; }
  Ref<Plumtide::Scenes::Clubhouse::CameraController> ClubhouseCameraController() const override { return Camera; }
  // Derived from the controller rather than set on its own: without a controller there is no
  // camera either.
  Ref<Platform::Camera> ClubhouseCamera() const override { return Camera ? Camera->Camera() : nullptr; }
  std::vector<Ref<Plumtide::Scenes::Clubhouse::CustomizableSectionView>> AllSectionViews() const override { return {}; }
  Ref<Node> ClubhouseRewardsParent() const override { return {}; }
  void OnCatalogClosed(bool) override {}
  Ref<Plumtide::Scenes::Clubhouse::ItemSpotView> GetItemSpotViewByEntity(
      const Plumtide::Services::Clubhouse::ItemSpotEntity&,
      Ref<Plumtide::Scenes::Clubhouse::CustomizableSectionView>&) const override {
    // The section reference passed in is left as it was, so a caller should go by the returned
    // value.
    return {};
  }
  Ref<Plumtide::Scenes::Clubhouse::ItemSpotView> GetItemSpotViewForId(int, std::int64_t) const override { return {}; }
  std::shared_ptr<Plumtide::Scenes::Clubhouse::IDeliveryPresenter> DeliveryPresenter() const override { return {}; }
  Ref<Plumtide::Scenes::Clubhouse::DeliveryBox> RegularBox() const override { return Box; }
  Ref<Plumtide::Scenes::Clubhouse::DeliveryVault> Vault() const override { return Safe; }
  std::vector<Ref<Plumtide::Scenes::Clubhouse::UI::Town::TownAreaComponent>> TownAreas() const override {
    return Areas;
  }
  Ref<Plumtide::Scenes::Clubhouse::UI::Town::TownCloudsManager> CloudsManager() const override { return {}; }

  Platform::ReactiveProperty<bool> Available;
  Ref<Plumtide::Scenes::Clubhouse::CameraController> Camera;
  Ref<Plumtide::Scenes::Clubhouse::DeliveryBox> Box;
  // What Vault() returns; empty until a test assigns it.
  Ref<Plumtide::Scenes::Clubhouse::DeliveryVault> Safe;
  std::vector<Ref<Plumtide::Scenes::Clubhouse::UI::Town::TownAreaComponent>> Areas;
};

}  // namespace Testing
