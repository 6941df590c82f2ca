#pragma once

#include "platform/core/Object.h"

namespace CV::Framework::Network::Handlers {

/// The network layer of the framework: the message bus and the log formatters that it shares with the signal bus.
/// Every message handler joins through the table of the feature that declares it (BindHandlers), which binds it the
/// one way that a handler is bound: once, made at the start, reachable only as initialisable and disposable.
struct NetworkInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace CV::Framework::Network::Handlers
