#include "server/analytics/Reports.h"

#include <fmt/chrono.h>

#include "platform/storage/Files.h"
#include "server/core/Settings.h"

namespace Plumtide::Server {

void Reports::Initialize() {
  // The game waits for no answer.
  _sockets->On(Nio::Protocol::C_USER_SESSION_EVENT, this, &Reports::Keep);
}

void Reports::Keep(Account& player, const Nio::CUserSessionEvent& event) {
  const auto text = [](const Nio::String& value) { return value ? Json(*value) : Json(); };
  const Json line = Json::Object({
      {"at", fmt::format("{:%FT%TZ}", std::chrono::floor<std::chrono::seconds>(Time::UtcNow()))},
      {"user", player.Id},
      {"eventName", text(event.eventName)},
      {"eventType", text(event.eventType)},
      {"eventSubType", text(event.eventSubType)},
      {"eventSubSubType", text(event.eventSubSubType)},
      {"eventClientData", text(event.eventClientData)},
  });
  Files::Append(_settings->DataFolder / FileName, line.Dump() + "\n");
}

}  // namespace Plumtide::Server
