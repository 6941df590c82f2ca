#pragma once

#include "platform/core/Object.h"

namespace CV::Framework::PlatformNetClient::Installer::PlatformNetInstaller {

/// Binds the connection's settings, its routine host and its socket factory. The game binds its own client factory
/// and net client.
void Install(Container& container);

}  // namespace CV::Framework::PlatformNetClient::Installer::PlatformNetInstaller
