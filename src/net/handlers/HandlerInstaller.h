#pragma once

#include <memory>

#include "net/handlers/MessageHandler.h"
#include "platform/container/Container.h"

namespace CV::Framework::PlatformNetClient::Mappers {

using Network::Handlers::MessageHandler;

using HandlerFactory = std::shared_ptr<MessageHandler> (*)(Container& container);

void BindHandler(Container& container, HandlerFactory create);

/// A feature's table of handlers. They are created when the container starts, and listen before any other service is
/// initialised, so nothing that is sent at the start is lost.
template <class... Handlers>
void BindHandlers(Container& container) {
  (BindHandler(container, [](Container& owner) -> std::shared_ptr<MessageHandler> { return owner.Create<Handlers>(); }),
   ...);
}

}  // namespace CV::Framework::PlatformNetClient::Mappers
