#pragma once

#include "server/core/Settings.h"

namespace Plumtide::Server {

/// The ports that the server listened on last time, kept in its data folder, so that the games that knew it find it
/// again after a restart.
namespace KeptPorts {

/// Gives each port that the settings leave to chance the one kept from last time, if nothing else has taken it since.
void Reuse(Settings& settings);
void Keep(const Path& dataFolder, int webPort, int socketPort);

}  // namespace KeptPorts
}  // namespace Plumtide::Server
