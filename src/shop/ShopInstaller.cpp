/*
 * Registers the shop's classes in two sets. The first is the framework's shop, to which the game
 * adds its name resolver and its category. The second holds what payment with real money relies
 * on: the purchase service, the store, its adapter and the payments call. PaidPurchases itself is
 * bound with the first set, so a container that is to take real money needs both.
 */
#include "shop/ShopInstaller.h"

#include "clubhouse/catalog/domain/PTDCategoryType.h"
#include "platform/container/Container.h"
#include "platform/outside/LocalStore.h"
#include "shop/ShopService.h"
#include "shop/catalog/KeyResolvers.h"
#include "shop/catalog/ShopConfig.h"
#include "shop/catalog/ShopModel.h"
#include "shop/catalog/ShopModelConverter.h"
#include "shop/purchasing/PaidPurchases.h"
#include "shop/purchasing/PaymentsProxy.h"
#include "shop/purchasing/PriceResolver.h"
#include "shop/purchasing/PtdPurchaseService.h"
#include "shop/purchasing/Purchaser.h"
#include "shop/purchasing/PurchasingInitializer.h"

namespace PTDCategoryType = Plumtide::Services::Clubhouse::Catalog::Domain::PTDCategoryType;
using CV::Framework::Purchasing::PaymentsProxy;
using CV::Framework::Purchasing::EngineIap::Purchaser;
using CV::Framework::Shop::ShopConfig;
using CV::Framework::Shop::ShopInstaller;
using CV::Framework::Shop::Data::Conversion::EntityFactory;
using CV::Framework::Shop::Data::Conversion::ShopModelConverter;
using Plumtide::Scenes::Clubhouse::UI::Shop::Localization::PTDNameKeyResolver;

namespace CV::Framework::Shop {

// None of these asks to be made at the start, unlike the store's adapter below.
void ShopInstaller::InstallBindings(Container& container) {
  container.Bind<ShopModel>();
  container.Bind<ShopModelConverter>();
  container.Bind<EntityFactory>();
  container.Bind<PriceResolver>();
  container.Bind<ShopService>();
  container.Bind<PaidPurchases>();
  container.Bind<PurchasingInitializer>();
}

}  // namespace CV::Framework::Shop

namespace Plumtide::Services::Shop {

void PtdShopInstaller::InstallBindings(Container& container) {
  // The game builds on the framework's bindings and adds just the two that those leave out, so a
  // class added to the framework's shop reaches the game without a change here.
  ShopInstaller::InstallBindings(container);
  container.Bind<PTDNameKeyResolver>();
  // Bound as a finished instance because its constructor takes the game's category, a value that
  // the framework's installer does not know.
  container.BindInstance(std::make_shared<ShopConfig>(PTDCategoryType::Shop));
}

void PtdPurchasingInstaller::InstallBindings(Container& container) {
  container.Bind<PtdPurchaseService>();
  // The platform's store, which the adapter wraps.
  container.Bind<LocalStore>();
  // Made at once, so that the adapter is there before the first purchase asks for it.
  container.Bind<Purchaser>().NonLazy();
  container.Bind<PaymentsProxy>();
}

}  // namespace Plumtide::Services::Shop
