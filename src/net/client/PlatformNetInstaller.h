#pragma once

#include "platform/core/Object.h"

namespace CV::Framework::PlatformNetClient::Installer {

/// Binds the connection's settings, its routine host and its socket factory. The game binds its own client factory
/// and net client.
struct PlatformNetInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace CV::Framework::PlatformNetClient::Installer
