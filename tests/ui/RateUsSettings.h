#pragma once

#include "platform/container/Container.h"
#include "platform/json/ConfigAsset.h"
#include "platform/outside/ReviewManager.h"
#include "ui/rateus/RateUsSettings.h"

namespace Testing {

/// What the project binds for the rate-us prompt: its settings, the server's parameters and the store's review form.
inline void BindRateUsSettings(Platform::Container& services) {
  using namespace CV::Framework::RateUs;
  services.BindInstance(Platform::LoadConfigAsset<RateUsSettings>(RateUsSettings::AssetAddress));
  services.Bind<RateUsDataConfig>();
  services.Bind<RateUsConfig>();
  services.Bind<Platform::LocalReviewManager>();
}

}  // namespace Testing
