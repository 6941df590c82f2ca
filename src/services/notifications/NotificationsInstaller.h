#pragma once

#include "platform/container/Container.h"

namespace CV::Framework::Notifications::Installers {

/// The manager, its queue and the permission.
void InstallNotifications(Container& container);

/// Those with the device's own adapter, the push adapter and the link of the push id to the player.
void InstallDefaultNotifications(Container& container);

/// The game's notifications: the default ones with the game's icon, its settings, the device's stand-ins and the
/// reminders that bring a player back.
void InstallPTDNotifications(Container& container);

}  // namespace CV::Framework::Notifications::Installers
