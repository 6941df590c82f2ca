#pragma once

#include "clubhouse/map/InputTapSystem.h"
#include "clubhouse/townmap/TownMap.h"
#include "clubhouse/world/WorldView.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Wired.h"

namespace Plumtide::Scenes::Clubhouse {

namespace Installer {

/// Sets up the scene in which a player arrives after signing in: the player's clubhouse, or a friend's.
class ClubhouseInstaller final : public SceneInstaller {
 public:
  void InstallBindings(Container& container) override;

 private:
  Wired<WorldView> _worldView{this, "worldView"};
  Wired<UI::Components::Map::InputTapSystem> _inputSystem{this, "inputSystem"};
  Wired<UI::Town::TownMapView> _townMapView{this, "townMapView"};
};

}  // namespace Installer

void RegisterClubhouseViews();

}  // namespace Plumtide::Scenes::Clubhouse
