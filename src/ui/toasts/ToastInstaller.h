#pragma once

#include "platform/core/Object.h"

namespace CV::Framework::ToastNotifications::Installers {

/// Gives a scene its own toast queue, made at once, with the managers that keep which controller and which view
/// each class of open data gets, and the factory that makes the controllers with the scene's services.
struct ToastInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace CV::Framework::ToastNotifications::Installers
