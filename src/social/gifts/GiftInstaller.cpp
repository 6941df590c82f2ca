/*
 * Offers two alternative sets of gift bindings, the kit's plain pair and the game's own pair with
 * its configs.
 */
#include "social/gifts/GiftInstaller.h"

#include "platform/container/Container.h"
#include "social/gifts/GiftConfigs.h"
#include "social/gifts/PTDGiftService.h"
#include "social/gifts/PTDGiftServiceModel.h"

namespace CV::Framework::Gifts {

void GiftInstaller::InstallBindings(Container& container) {
  // NonLazy builds the service even if nothing asks for it. It works by listening, so made on
  // first use it could miss earlier messages.
  container.Bind<GiftService>().NonLazy();
  container.Bind<GiftServiceModel>().NonLazy();
}

}  // namespace CV::Framework::Gifts

namespace Plumtide::Social::Gifts {

void BindGiftService(Container& container) {
  container.Bind<PTDGiftServiceModel>().NonLazy();
  container.Bind<PTDGiftService>().NonLazy();
  // The configs are bound without NonLazy, unlike the two services, which have to exist from the
  // start.
  container.Bind<CV::Framework::Gifts::GiftsConfig>();
  container.Bind<CV::Framework::Gifts::GiftRequestsConfig>();
  container.Bind<PTDGiftConfig>();
}

}  // namespace Plumtide::Social::Gifts
