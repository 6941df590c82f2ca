/*
 * Gives the presenter typed, read-only access to the parts of the clubhouse map that the template
 * wires in. Each private field names its wired entry by a string key, and each public accessor
 * passes out a const reference to what the field holds, so callers must not keep those references
 * longer than the view.
 */
#pragma once

#include "clubhouse/delivery/DeliveryView.h"
#include "clubhouse/map/CameraController.h"
#include "clubhouse/townmap/TownSections.h"
#include "clubhouse/world/CustomizableSection.h"
#include "engine/views/PanelPresenter.h"

namespace Plumtide::Scenes::Clubhouse {

// Carries no data; it fills the model parameter that PanelView and PanelPresenter take.
struct WorldModel final : Engine::Core::PanelModel {};

/// The clubhouse's map: its camera, its sections and the places for the bubbles over them.
class WorldView final : public Engine::Core::PanelView<WorldModel> {
 public:
  const Ref<Clubhouse::CameraController>& CameraController() const { return _cameraController; }
  const std::vector<Ref<CustomizableSectionView>>& CustomizableParentSections() const {
    return *_customizableParentSections;
  }
  const Ref<Node>& ClubhouseRewardItemsContainer() const { return _clubhouseRewardItemsContainer; }
  const Ref<Node>& ClubhouseUtilityItemContainer() const { return _clubhouseUtilityItemContainer; }
  const Ref<Node>& ClubhouseIndicatorTarget() const { return _clubhouseIndicatorTarget; }
  const Ref<Clubhouse::DeliveryView>& DeliveryView() const { return _deliveryView; }
  const std::vector<Ref<UI::Town::TownAreaComponent>>& TownAreas() const { return *_townAreas; }
  const Ref<UI::Town::TownCloudsManager>& CloudsManager() const { return _cloudsManager; }

 private:
  // Written as Clubhouse::CameraController because the accessor of the same name hides the type
  // inside this class.
  Wired<Clubhouse::CameraController> _cameraController{this, "cameraController"};
  WiredList<CustomizableSectionView> _customizableParentSections{this, "customizableParentSections"};
  Wired<Node> _clubhouseRewardItemsContainer{this, "clubhouseRewardItemsContainer"};
  Wired<Node> _clubhouseUtilityItemContainer{this, "clubhouseUtilityItemContainer"};
  Wired<Node> _clubhouseIndicatorTarget{this, "clubhouseIndicatorTarget"};
  // Unlike the camera, this has a nullptr default, so readers of DeliveryView must expect an empty
  // reference.
  Wired<Clubhouse::DeliveryView> _deliveryView{this, "deliveryView", nullptr};
  WiredList<UI::Town::TownAreaComponent> _townAreas{this, "townAreas", {}};
  Wired<UI::Town::TownCloudsManager> _cloudsManager{this, "cloudsManager", nullptr};
};

}  // namespace Plumtide::Scenes::Clubhouse
