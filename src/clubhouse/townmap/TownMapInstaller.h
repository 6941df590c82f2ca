#pragma once

#include "platform/container/Container.h"

namespace Plumtide::Scenes::Clubhouse::UI::Town {

class TownMapView;

/// The town's factory and its pop-ups, for a clubhouse scene.
void InstallTownMapUi(Container& container);
/// The town map of the scene's world, which starts right after the world's presenter.
void BindTownMap(Container& container, Ref<TownMapView> view);
void RegisterTownViews();

}  // namespace Plumtide::Scenes::Clubhouse::UI::Town
