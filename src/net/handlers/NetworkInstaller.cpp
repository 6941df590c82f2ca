/*
 * Sets up the message bus by handing the container on to the messages' own installer.
 */
#include "net/handlers/NetworkInstaller.h"

#include "framework/core/messages/MessageManager.h"

namespace CV::Framework::Network::Handlers {

void NetworkInstaller::InstallBindings(Container& container) { Messages::MessageInstaller::InstallBindings(container); }

}  // namespace CV::Framework::Network::Handlers
