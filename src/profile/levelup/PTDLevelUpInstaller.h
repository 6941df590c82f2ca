#pragma once

#include "framework/core/Namespaces.h"
#include "platform/container/Container.h"

namespace Plumtide::Scenes::Generic::LevelUp::PTDLevelUpInstaller {

/// For the project.
void InstallSettings(Container& container);
/// For a scene that shows level-ups.
void InstallBindings(Container& container);
void RegisterViews();

}  // namespace Plumtide::Scenes::Generic::LevelUp::PTDLevelUpInstaller
