#pragma once

#include "platform/container/Container.h"

namespace CV::Framework::Notifications::Installers {

/// The manager, its queue and the permission, all made at the start.
struct NotificationsInstaller {
  static void InstallBindings(Container& container);
};

/// The module with the device's own adapter, the push adapter and the link of the push id to the player, over the
/// device's stand-ins.
struct DefaultNotificationsInstaller {
  static void InstallBindings(Container& container);
};

/// The same with the game's icon on the device's own notifications.
struct PTDNotificationsInstaller {
  static void InstallBindings(Container& container);
};

/// Binds the handler of the server's answer that the client is loaded, which the push id's link waits for.
void BindNotificationsHandlers(Container& container);

}  // namespace CV::Framework::Notifications::Installers
