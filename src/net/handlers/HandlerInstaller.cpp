/*
 * Binds a handler through its two lifecycle interfaces, with a negative execution order that puts
 * it ahead of other services.
 */
#include "net/handlers/HandlerInstaller.h"

namespace CV::Framework::PlatformNetClient::Mappers {

void HandlerInstaller::BindHandler(Container& container, HandlerFactory create) {
  constexpr int beforeServices = -100;
  container.BindFactory<MessageHandler>(create).Only<IInitializable, IDisposable>().ExecutionOrder(beforeServices);
}

}  // namespace CV::Framework::PlatformNetClient::Mappers
