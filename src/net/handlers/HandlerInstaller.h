#pragma once

#include <memory>

#include "net/handlers/MessageHandler.h"
#include "platform/container/Container.h"

namespace CV::Framework::PlatformNetClient::Mappers {

using Network::Handlers::MessageHandler;

/// Binds a feature's table of handlers, one instance of each, seen only as initialisable and disposable: nothing asks
/// for a handler by its type. They are created when the container starts, and listen before any other service is
/// initialised, so nothing that is sent at the start is lost. The message bus they post to is bound apart.
struct HandlerInstaller {
  template <class... Handlers>
  static void InstallBindings(Container& container) {
    (BindHandler(container,
                 [](Container& owner) -> std::shared_ptr<MessageHandler> { return owner.Create<Handlers>(); }),
     ...);
  }

 private:
  using HandlerFactory = std::shared_ptr<MessageHandler> (*)(Container& container);

  static void BindHandler(Container& container, HandlerFactory create);
};

}  // namespace CV::Framework::PlatformNetClient::Mappers
