#pragma once

#include "framework/core/Namespaces.h"
#include "platform/core/Object.h"

namespace CV::Framework::Login::Installers {

/// The framework's own login, with the previous generation of its manager. The container must have a Dispatcher, the
/// web client and the login's message handlers. The game uses InstallLogin instead.
struct LoginInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace CV::Framework::Login::Installers
