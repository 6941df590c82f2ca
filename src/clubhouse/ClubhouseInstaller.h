#pragma once

#include "platform/scene/Scene.h"

namespace Plumtide::Scenes::Clubhouse {

/// Sets up the scene in which a player arrives after signing in.
class ClubhouseInstaller final : public SceneInstaller {
 public:
  void InstallBindings(Container& container) override;
};

void RegisterClubhouseViews();

}  // namespace Plumtide::Scenes::Clubhouse
