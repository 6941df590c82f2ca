/*
 * Binds the inbox's parts into a container, in one set for a scene that runs on its own and
 * another for the game. The game's set leaves out the buses and windows and uses its own service
 * class.
 */
#include "social/inbox/InboxInstaller.h"

#include "framework/core/messages/MessageManager.h"
#include "framework/core/signals/SignalManager.h"
#include "framework/core/windows/WindowSystemInstaller.h"
#include "platform/container/Container.h"
#include "social/inbox/InboxFeatureConfig.h"
#include "social/inbox/PTDInboxService.h"
#include "social/inbox/ui/InboxWindow.h"

namespace CV::Framework::Inbox {

void InboxInstaller::InstallBindings(Container& container) {
  WindowSystemInstaller::InstallBindings(container);
  SignalInstaller::InstallBindings(container);
  MessageInstaller::InstallBindings(container);
  container.Bind<InboxWindowFactory>().NonLazy();
  container.Bind<InboxWindowMapper>().NonLazy();
  container.Bind<DefaultMailFactoryManager>().NonLazy();
  // NonLazy creates the service although nothing may ask for it, since it works by listening to
  // the bus.
  container.Bind<InboxService>().NonLazy();
  container.Bind<InboxServiceModel>().NonLazy();
  container.Bind<InboxFeatureConfig>().NonLazy();
}

}  // namespace CV::Framework::Inbox

namespace Plumtide::Social::Inbox {

void BindInboxService(Container& container) {
  using namespace CV::Framework::Inbox;
  // Stands in for InboxService, while the model is the same class as in the other set.
  container.Bind<PTDInboxService>().NonLazy();
  container.Bind<InboxServiceModel>().NonLazy();
  container.Bind<InboxServerConfig>();
  container.Bind<InboxFeatureConfig>();
}

}  // namespace Plumtide::Social::Inbox
