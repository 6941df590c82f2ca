#pragma once

// The framework's own ways to bind the purchasing, for a game that has none of its own.

#include "platform/container/Container.h"
#include "shop/purchasing/PurchaseService.h"
#include "shop/purchasing/Purchaser.h"

namespace CV::Framework::Purchasing {

/// The purchase service, made at once, with the receivers of its events, `THandlers`, each made at once: the classes
/// that implement `IPurchaseHandler`, which a program cannot list by itself. The store's adapter is bound apart.
template <class... THandlers>
struct PurchasingInstaller {
  static void InstallBindings(Container& container) {
    container.Bind<PurchaseService>().NonLazy();
    (container.Bind<THandlers>().NonLazy(), ...);
  }
};

}  // namespace CV::Framework::Purchasing

namespace CV::Framework::Purchasing::EngineIap {

/// The purchase service over the store's adapter, both made at once.
struct EngineIapInstaller {
  static void InstallBindings(Container& container) {
    container.Bind<PurchaseService>().NonLazy();
    container.Bind<Purchaser>().NonLazy();
  }
};

}  // namespace CV::Framework::Purchasing::EngineIap
