#pragma once

#include "clubhouse/hud/domain/ClubhouseFeatures.h"
#include "platform/core/Object.h"
#include "platform/reactive/ReactiveProperty.h"

namespace Plumtide::Scenes::Generic::UI::TopBar {
class TopBarComponentPresenter;
}
namespace Plumtide::Scenes::Generic::Missions::MissionsPopUp {
class PTDMissionsPopUpController;
}

namespace Plumtide::Scenes::Clubhouse {

using UI::HUD::Own::Domain::ClubhouseFeatures;

class CatalogPopUpPresenter;
class IItemSwapMenuPresenter;

/// The HUD of the player's own clubhouse, as the scene's objects and the tutorials see it.
class IClubhouseHudPresenter {
 public:
  virtual ~IClubhouseHudPresenter() = default;

  virtual const Platform::ReactiveProperty<bool>& IsBuildModeActive() const = 0;
  virtual const Platform::ReactiveProperty<ClubhouseFeatures>& EnabledClubhouseFeatures() const = 0;
  /// The catalog pop-up that the HUD has open, or none.
  virtual Ref<CatalogPopUpPresenter> CatalogPresenter() const = 0;
  /// None until the HUD's view has come.
  virtual Ref<Generic::UI::TopBar::TopBarComponentPresenter> TopBarPresenter() const = 0;
  /// The last missions pop-up opened from the HUD, or none.
  virtual Ref<Generic::Missions::MissionsPopUp::PTDMissionsPopUpController> MissionsPopUpController() const = 0;
  /// Build mode's menu, which the unboxing hands a delivery's items to; none until the HUD's view has come.
  virtual Ref<IItemSwapMenuPresenter> ItemSwapMenuPresenter() const = 0;
  /// Exactly these, and no others.
  virtual void SetClubhouseInteractable(ClubhouseFeatures enabledFeatures) = 0;
};

}  // namespace Plumtide::Scenes::Clubhouse
