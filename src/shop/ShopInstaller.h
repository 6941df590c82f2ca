#pragma once

#include "framework/core/Namespaces.h"

namespace Platform {
class Container;
}

namespace CV::Framework::Shop {

void BindShopHandlers(Container& container);

}  // namespace CV::Framework::Shop

namespace Plumtide::Services::Shop {

/// The catalog and the shop service, with the handlers of their messages.
void InstallPtdShop(Container& container);
/// What the shop needs for real money: the store and the payments call.
void InstallPtdPurchasing(Container& container);
/// The store's own purchase dialog, in which the player buys, cancels or declines. Without it the store pays at once.
void InstallStoreSheet(Container& container);

}  // namespace Plumtide::Services::Shop
