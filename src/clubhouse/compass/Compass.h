#pragma once

// The compass of the HUD: a button that opens a panel of the town's areas, and takes the camera to the one pressed.

#include <memory>
#include <set>

#include "engine/views/ComponentView.h"
#include "engine/views/PanelPresenter.h"
#include "platform/animation/Animator.h"
#include "platform/animation/WiredAnimator.h"
#include "platform/core/OrderedMap.h"
#include "platform/input/Input.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"

namespace Plumtide::Services::Clubhouse {
class IClubHouseService;
}

namespace Plumtide::Scenes::Clubhouse {

class IWorldMapPresenter;

/// One area of the panel.
class CompassLocationButtonComponentModel {
 public:
  explicit CompassLocationButtonComponentModel(int townAreaId) : TownAreaId(townAreaId) {}

  const int TownAreaId;
  /// Every area on the map can be chosen.
  const ReactiveProperty<bool>& IsUnlocked() const { return _isUnlocked; }
  /// Whether it can be pressed now.
  ReactiveProperty<bool> IsActive{true};
  /// The camera shows it now: the panel marks it as where the player is.
  ReactiveProperty<bool> IsInView{false};
  /// Its part of the town is not open yet. It can still be travelled to, and is shown grey with a lock.
  ReactiveProperty<bool> IsLocked{false};

 private:
  ReactiveProperty<bool> _isUnlocked{true};
};

class CompassModel final : public Engine::Core::PanelModel {
 public:
  /// Both belong to the HUD's model, which outlives the compass.
  CompassModel(ReactiveProperty<bool>& isCompassActive, const ReactiveProperty<bool>& isBuildModeActive)
      : _isCompassActive(isCompassActive), _isBuildModeActive(isBuildModeActive) {}

  const ReactiveProperty<int>& ActiveArea() const { return _activeArea; }
  const ReactiveProperty<bool>& IsBuildModeActive() const { return _isBuildModeActive; }
  const ReactiveProperty<bool>& IsCompassActive() const { return _isCompassActive; }
  void SetCompassActive(bool isActive) { _isCompassActive = isActive; }
  void SetActiveArea(int townAreaId) { _activeArea = townAreaId; }

  /// The locations that exist on the map, by town area id.
  OrderedMap<int, std::shared_ptr<CompassLocationButtonComponentModel>> CompassLocations;

 private:
  ReactiveProperty<int> _activeArea;
  ReactiveProperty<bool>& _isCompassActive;
  const ReactiveProperty<bool>& _isBuildModeActive;
};

/// A location of the panel, for the town area that the template names.
class CompassLocationButtonComponent final
    : public Engine::Components::UI::ComponentView<std::shared_ptr<CompassLocationButtonComponentModel>> {
 public:
  Event<int> IndicatorPressed;

  int TownAreaId() const { return *_townAreaId; }
  Sprite IndicatorIcon() const { return _indicatorIcon->GetSprite(); }

 private:
  void Awake() override;
  void OnModelApplied(const std::shared_ptr<CompassLocationButtonComponentModel>& model) override;
  void OnNullModel() override { SetActive(false); }

  Wired<Button> _indicatorButton{this, "indicatorButton"};
  Wired<Image> _indicatorIcon{this, "indicatorIcon"};
  Wired<Node> _hereMarker{this, "hereMarker", nullptr};
  Wired<Node> _lockMarker{this, "lockMarker", nullptr};
  Wired<int> _townAreaId{this, "townAreaId"};
  Scope _clicks{this};
};

class CompassView final : public Engine::Core::PanelView<CompassModel> {
 public:
  /// The animator's bool of the open panel.
  static constexpr std::string_view AnimLocations = "locations";

  const std::vector<Ref<CompassLocationButtonComponent>>& CompassLocationButtons() const {
    return *_compassLocationButtons;
  }
  void SetIndicatorSprite(Sprite icon) { _compassIndicator->SetSprite(std::move(icon)); }

 private:
  void Awake() override;
  void OnModelApplied(const std::shared_ptr<CompassModel>& model) override;
  void OnDispose() override { _modelSubscriptions.Renew(); }

  WiredAnimator _buildModeAnimator{this, "buildModeAnimator", {.Parameters = {AnimLocations}}};
  Wired<Button> _compassButton{this, "compassButton"};
  Wired<Image> _compassIndicator{this, "compassIndicator"};
  WiredList<CompassLocationButtonComponent> _compassLocationButtons{this, "compassLocationButtons"};
  Scope _listening{this};
  Scope _modelSubscriptions{this};
  /// While the panel is open, the back key closes it, as a back button would.
  Input::BackKeyTaker _backKey{this, [this] {
                                 if (!Model || !*Model->IsCompassActive()) return false;
                                 Model->SetCompassActive(false);
                                 return true;
                               }};
};

/// Keeps the panel's locations in step with where the camera is and with build mode, and travels to a location.
class CompassPresenter final : public Engine::Core::PanelPresenter<CompassView, CompassModel> {
 public:
  static constexpr Seconds CameraMoveTime = 1s;

  using PanelPresenter::PanelPresenter;

 private:
  void OnInjected() override { Initialize(); }
  void Initialize();
  void OnDispose() override;

  void OnTownAreasChanged(const std::set<int>& areas);
  void UpdateVisibility();
  void OnActiveAreaChanged(int area);
  void OnIndicatorPressed(int area);
  void RefreshLocks();

  /// The HUD can stand without a world, as in its tests.
  InjectOptional<IWorldMapPresenter> _worldMapPresenter;
  InjectOptional<Services::Clubhouse::IClubHouseService> _clubHouseService;
  std::set<int> _currentAreas;
  Scope _modelSubscriptions{this};
  Scope _presenterSubscriptions{this};
};

}  // namespace Plumtide::Scenes::Clubhouse
