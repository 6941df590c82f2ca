#pragma once

#include "framework/core/Namespaces.h"
#include "platform/container/Container.h"

namespace Plumtide::Scenes::Generic::RateUsPopUp {

/// The rate-us prompt in a scene that may ask the player to rate the game: its factory, mapper, managers, the mail's
/// subject and the store's review adapter, in this order, each made when the scene's container starts.
struct PtdRateUsInstaller {
  static void InstallBindings(Container& container);
};

void RegisterRateUsViews();

}  // namespace Plumtide::Scenes::Generic::RateUsPopUp
