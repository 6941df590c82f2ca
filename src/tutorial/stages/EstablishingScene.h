#pragma once

// The stage after the film: the run-down clubhouse, dark, while Devade tells of it and the camera looks it over; then
// its lights come back on.

#include <string>
#include <vector>

#include "platform/widgets/Image.h"
#include "tutorial/controller/FtueControllerPresenter.h"

namespace Plumtide::Scenes::Clubhouse {
class IClubhouseHudPresenter;
class IWorldMapPresenter;
}  // namespace Plumtide::Scenes::Clubhouse
namespace Plumtide::Scenes::Clubhouse::Mapper {
class IClubhouseUIMapper;
}  // namespace Plumtide::Scenes::Clubhouse::Mapper
namespace Plumtide::Services::FTUE {
class IFtueManager;
}

namespace Plumtide::Scenes::FTUE::EstablishingScene::UI {

class EstablishingSceneModel final : public FtueControllerModel {};

/// Where the camera starts and where it pans to, and how dark the clubhouse is before its lights come on. The view
/// lies over the screen, so its two points are written in the map's world and not placed in it.
class EstablishingSceneView final : public FtueControllerView<EstablishingSceneModel> {
 public:
  Vector2 CameraStart() const { return *_cameraStart; }
  Vector2 CameraEnd() const { return *_cameraEnd; }
  Color DarkClubhouseColor() const { return *_darkClubhouseColor; }

 private:
  Wired<Vector2> _cameraStart{this, "cameraStart"};
  Wired<Vector2> _cameraEnd{this, "cameraEnd"};
  Wired<Color> _darkClubhouseColor{this, "darkClubhouseColor", Color{0.2f, 0.2f, 0.2f, 1}};
};

class EstablishingScenePresenter final : public FtueControllerPresenter<EstablishingSceneView, EstablishingSceneModel> {
 public:
  using FtueControllerPresenter::FtueControllerPresenter;

 protected:
  Routine PlaySequence() override;
  std::string AnalyticsCategory() const override;
  Routine HideUnUsedUi() override;

 private:
  void SetCameraToStart();
  Routine MoveCameraToPosition(Vector2 target, Seconds time);
  void SetColorOfInsideSections(bool shouldBeDark);

  InjectOptional<Clubhouse::IClubhouseHudPresenter> _clubhouseHudPresenter;
  Inject<Clubhouse::Mapper::IClubhouseUIMapper> _clubhouseUiMapper;
  Inject<Services::FTUE::IFtueManager> _ftueManager;
  Inject<Clubhouse::IWorldMapPresenter> _worldMap;

  /// The pictures of the locked rooms, gathered the first time that the rooms are coloured.
  std::vector<Ref<Image>> _sectionLockedSprites;
};

}  // namespace Plumtide::Scenes::FTUE::EstablishingScene::UI
