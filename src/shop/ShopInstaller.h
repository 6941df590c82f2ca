#pragma once

#include "framework/core/Namespaces.h"

namespace Platform {
class Container;
}

namespace CV::Framework::Shop {

void BindShopHandlers(Container& container);

/// The shop model, the catalog's converter and node factory, the price resolver, the shop service with its side
/// that leads purchases with real money, and the store's initialiser.
struct ShopInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace CV::Framework::Shop

namespace Plumtide::Services::Shop {

/// The framework's shop, with the game's resolver of the nodes' name keys and the category of its in-game shop.
struct PtdShopInstaller {
  static void InstallBindings(Container& container);
};

/// What the shop needs for real money: the game's purchase service, the store with its adapter, made at once, and
/// the payments call.
struct PtdPurchasingInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace Plumtide::Services::Shop
