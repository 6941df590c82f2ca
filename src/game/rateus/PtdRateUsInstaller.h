#pragma once

#include "framework/core/Namespaces.h"
#include "platform/container/Container.h"

namespace Plumtide::Scenes::Generic::RateUsPopUp::PtdRateUsInstaller {

/// For the project: the settings, the server's parameters and the store's review form.
void InstallSettings(Container& container);
/// For a scene that may ask the player to rate the game.
void InstallBindings(Container& container);
void RegisterViews();

}  // namespace Plumtide::Scenes::Generic::RateUsPopUp::PtdRateUsInstaller
