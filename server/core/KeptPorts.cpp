/*
 * Remembers the web and socket ports in a small JSON file, so that the next start can take them
 * again. Keep writes the file, and Reuse fills in only those ports that are 0 in the settings; a
 * missing or unreadable file leaves the settings as they are.
 */
#include "server/core/KeptPorts.h"

#include <fmt/format.h>

#include "platform/core/EngineLog.h"
#include "platform/json/Json.h"
#include "platform/storage/Files.h"
#include "server/transport/WebListener.h"

namespace Plumtide::Server::KeptPorts {
namespace {

Path FileIn(const Path& dataFolder) { return dataFolder / "ports.json"; }

// Gives 0 for anything but a whole number from 1 to 65535, which Reuse skips. The range is checked
// before the number is narrowed to int.
int Kept(const Json& ports, const char* name) {
  const Json& port = ports[name];
  const std::int64_t number = port.GetKind() == Json::Kind::Integer ? port.AsInteger() : 0;
  return number > 0 && number <= 65535 ? static_cast<int>(number) : 0;
}

}  // namespace

void Reuse(Settings& settings) {
  const auto text = Files::TryRead(FileIn(settings.DataFolder));
  const auto ports = text ? Json::TryParse(*text) : std::nullopt;
  if (!ports) return;
  for (const auto& [port, name] : {std::pair{&settings.Port, "web"}, std::pair{&settings.SocketPort, "socket"}}) {
    const int kept = Kept(*ports, name);
    if (*port != 0 || kept == 0) continue;
    if (WebListener::IsFree(kept)) {
      *port = kept;
    } else {
      EngineLog::Warning(
          fmt::format("The {} port {} of the last start is taken: the server takes another", name, kept));
    }
  }
}

// A failed write costs only the memory of the ports, so it is logged and not passed on.
void Keep(const Path& dataFolder, int webPort, int socketPort) {
  try {
    Files::Write(FileIn(dataFolder), Json::Object({{"web", webPort}, {"socket", socketPort}}).Dump());
  } catch (const std::exception& error) {
    EngineLog::Warning(fmt::format("The ports are not kept for the next start: {}", error.what()));
  }
}

}  // namespace Plumtide::Server::KeptPorts
