/*
 * Binds the module in two layers: the default installer adds a network and its factory, then runs
 * the basic one for the timers, manager and reward proxy.
 */
#include "services/advertising/AdvertisingInstaller.h"

#include "platform/outside/AdNetwork.h"
#include "services/advertising/AdvertisingAdapters.h"
#include "services/advertising/RewardedVideoProxy.h"

using CV::Framework::Core::Timers::IntervalTimerPool;

namespace CV::Framework::Advertising {

// Binds no IAdvertisingFactory, which the manager injects, so whoever runs this alone must supply
// one.
void AdvertisingInstaller::InstallBindings(Container& container) {
  container.Bind<IntervalTimerPool<std::string>>().NonLazy();
  container.Bind<AdvertisingManager>().NonLazy();
  container.Bind<RewardedVideoProxy>().NonLazy();
}

void DefaultAdvertisingInstaller::InstallBindings(Container& container) {
  container.Bind<LocalAdNetwork>();
  container.Bind<IronSourceAdvertisingFactory>().NonLazy();
  AdvertisingInstaller::InstallBindings(container);
}

}  // namespace CV::Framework::Advertising
