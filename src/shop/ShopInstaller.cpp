#include "shop/ShopInstaller.h"

#include "platform/container/Container.h"
#include "platform/outside/LocalStore.h"
#include "shop/ShopService.h"
#include "shop/catalog/KeyResolvers.h"
#include "shop/catalog/PTDCategoryType.h"
#include "shop/catalog/ShopModel.h"
#include "shop/catalog/ShopModelConverter.h"
#include "shop/purchasing/PaidPurchases.h"
#include "shop/purchasing/PaymentsProxy.h"
#include "shop/purchasing/PriceResolver.h"
#include "shop/purchasing/PtdPurchaseService.h"
#include "shop/purchasing/Purchaser.h"
#include "shop/purchasing/PurchasingInitializer.h"
#include "shop/purchasing/StoreSheet.h"

namespace PTDCategoryType = Plumtide::Services::Clubhouse::Catalog::Domain::PTDCategoryType;
using CV::Framework::Purchasing::EngineIap::Purchaser;
using CV::Framework::Shop::Data::Conversion::EntityFactory;
using CV::Framework::Shop::Data::Conversion::ShopModelConverter;
using Plumtide::Scenes::Clubhouse::UI::Shop::Localization::PTDNameKeyResolver;

namespace Plumtide::Services::Shop {

using namespace CV::Framework::Purchasing;
using namespace CV::Framework::Shop;

void InstallPtdShop(Container& container) {
  container.Bind<ShopModel>();
  container.Bind<ShopModelConverter>();
  container.Bind<EntityFactory>();
  container.Bind<PriceResolver>();
  container.Bind<ShopService>();
  container.Bind<PaidPurchases>();
  container.Bind<PurchasingInitializer>();
  container.Bind<PTDNameKeyResolver>();
  container.BindInstance(std::make_shared<ShopConfig>(PTDCategoryType::Shop));
  BindShopHandlers(container);
}

void InstallPtdPurchasing(Container& container) {
  container.Bind<PtdPurchaseService>();
  container.Bind<LocalStore>();
  container.Bind<Purchaser>().NonLazy();
  container.Bind<PaymentsProxy>();
}

void InstallStoreSheet(Container& container) { container.Bind<StoreSheet>(); }

}  // namespace Plumtide::Services::Shop
