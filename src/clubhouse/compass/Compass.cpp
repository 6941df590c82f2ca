/*
 * Ties the compass panel to the camera, to build mode and to the town's sections. The presenter
 * gives each button whose area is on the map a location model, then writes state into those
 * models, and the buttons follow by subscription. Presses go the other way: a button raises its
 * area id, and the presenter moves the camera and closes the panel through the model. The open
 * state lives in that model, so the compass button, the back key and a finished choice all change
 * the same property.
 */
#include "clubhouse/compass/Compass.h"

#include "clubhouse/map/CameraController.h"
#include "clubhouse/sections/IClubHouseService.h"
#include "clubhouse/sections/domain/PtdSectionEntity.h"
#include "clubhouse/townmap/TownSections.h"
#include "clubhouse/world/IWorldMapPresenter.h"
#include "platform/input/Input.h"

namespace Plumtide::Scenes::Clubhouse {

void CompassLocationButtonComponent::Awake() {
  _indicatorButton->Clicked.Subscribe(_clicks, [this] {
    // The state is tested again at the click, so a press without a model or on an inactive
    // location raises nothing.
    if (Model && *Model->IsActive) IndicatorPressed.Raise(Model->TownAreaId);
  });
}

void CompassLocationButtonComponent::OnModelApplied(const std::shared_ptr<CompassLocationButtonComponentModel>& model) {
  model->IsUnlocked().Subscribe(ModelSubscriptions, [this](bool unlocked) { SetActive(unlocked); });
  model->IsActive.Subscribe(ModelSubscriptions, [this](bool active) { _indicatorButton->SetInteractable(active); });
  if (_hereMarker) model->IsInView.Subscribe(ModelSubscriptions, [this](bool here) { _hereMarker->SetActive(here); });
  if (_lockMarker)
    model->IsLocked.Subscribe(ModelSubscriptions, [this](bool locked) { _lockMarker->SetActive(locked); });
}

void CompassView::Awake() {
  _compassButton->Clicked.Subscribe(_listening, [this] {
    if (Model) Model->SetCompassActive(!*Model->IsCompassActive());
  });
}

void CompassView::OnModelApplied(const std::shared_ptr<CompassModel>& model) {
  // Renewed before the null test, so that a former model stops driving the animator and the back
  // key even when no new one follows.
  _modelSubscriptions.Renew();
  if (!model) return;
  model->IsCompassActive().Subscribe(_modelSubscriptions, [this](bool open) {
    _buildModeAnimator->SetBool(AnimLocations, open);
    if (open) {
      Input::TakeBackKey(_backKey);
    } else {
      Input::ReleaseBackKey(_backKey);
    }
  });
}

void CompassPresenter::Initialize() {
  const Ref<CameraController> camera = _worldMapPresenter ? _worldMapPresenter->ClubhouseCameraController() : nullptr;
  if (camera) {
    camera->TownAreasChanged().Subscribe(_presenterSubscriptions,
                                         [this](const std::set<int>& areas) { OnTownAreasChanged(areas); });
  }
  Model->IsBuildModeActive().Subscribe(_modelSubscriptions, [this](bool) { UpdateVisibility(); });
  // The town opens with the player's level: each opening of the panel shows which parts are still locked.
  Model->IsCompassActive().Subscribe(_modelSubscriptions, [this](bool open) {
    if (open) RefreshLocks();
  });
  Model->ActiveArea().Subscribe(_modelSubscriptions, [this](int area) { OnActiveAreaChanged(area); });

  const auto areas =
      _worldMapPresenter ? _worldMapPresenter->TownAreas() : std::vector<Ref<UI::Town::TownAreaComponent>>();
  for (const Ref<CompassLocationButtonComponent>& button : View->CompassLocationButtons()) {
    if (!button) continue;
    const int id = button->TownAreaId();
    const bool exists = std::ranges::any_of(areas, [id](const auto& area) { return area && area->AreaId() == id; });
    // A button whose area is not on the map gets a null model, which hides it. Without a world the
    // list of areas is empty, so this happens to every button.
    if (!exists) {
      button->ApplyModel(nullptr);
      continue;
    }
    auto location = std::make_shared<CompassLocationButtonComponentModel>(id);
    // The map and the button share one location object: what the presenter writes through the map
    // reaches the button's subscriptions.
    Model->CompassLocations.insert_or_assign(id, location);
    button->ApplyModel(location);
    button->IndicatorPressed.Subscribe(_presenterSubscriptions, [this](int area) { OnIndicatorPressed(area); });
  }
  // The subscriptions above were made before the locations existed, so the present state is
  // written to them once here.
  UpdateVisibility();
}

void CompassPresenter::OnDispose() {
  _modelSubscriptions.Renew();
  _presenterSubscriptions.Renew();
}

// With one area in view the compass knows where it is; between two it keeps the last.
void CompassPresenter::OnTownAreasChanged(const std::set<int>& areas) {
  _currentAreas = areas;
  if (areas.size() == 1) Model->SetActiveArea(*areas.begin());
  UpdateVisibility();
}

// With areas 2 and 3 in view outside build mode, locations 2 and 3 are marked and cannot be
// pressed, while 5 can. In build mode none can be pressed, but the marks stay.
void CompassPresenter::UpdateVisibility() {
  const bool buildMode = *Model->IsBuildModeActive();
  for (const auto& [id, location] : Model->CompassLocations) {
    location->IsActive = !_currentAreas.contains(id) && !buildMode;
    location->IsInView = _currentAreas.contains(id);
  }
}

void CompassPresenter::RefreshLocks() {
  if (!_worldMapPresenter || !_clubHouseService) return;
  for (const Ref<UI::Town::TownAreaComponent>& town : _worldMapPresenter->TownAreas()) {
    if (!town || !town->LinkedSection() || !Model->CompassLocations.contains(town->AreaId())) continue;
    // A section that the service does not know counts as not locked. The test above also makes
    // sure that the key exists, since at() throws for a missing one.
    const auto section = _clubHouseService->Model().FindSection(town->LinkedSection()->SectionType());
    Model->CompassLocations.at(town->AreaId())->IsLocked = section && !*section->IsUnlocked();
  }
}

// The first button with this id supplies the icon; if there is none, the compass keeps the icon it
// has.
void CompassPresenter::OnActiveAreaChanged(int area) {
  if (!View) return;
  for (const Ref<CompassLocationButtonComponent>& button : View->CompassLocationButtons()) {
    if (button && button->TownAreaId() == area) return View->SetIndicatorSprite(button->IndicatorIcon());
  }
}

void CompassPresenter::OnIndicatorPressed(int area) {
  if (!_worldMapPresenter) return;
  for (const Ref<UI::Town::TownAreaComponent>& town : _worldMapPresenter->TownAreas()) {
    if (!town || town->AreaId() != area) continue;
    if (const Ref<CameraController> camera = _worldMapPresenter->ClubhouseCameraController()) {
      camera->MoveCameraToPosition(town->IndicatorTarget().Position(), CameraMoveTime);
    }
    // Closing goes through the model, so the view resets its animator and releases the back key.
    // It happens even when there is no camera to move.
    Model->SetCompassActive(false);
    return;
  }
}

}  // namespace Plumtide::Scenes::Clubhouse
