/*
 * Turns each session event of a player into one line of JSON and appends it to a file in the data
 * folder. Keep builds the line and puts it through three limits, and Allows holds the running
 * total for each player and day. A dropped event leaves only a log entry.
 */
#include "server/analytics/Reports.h"

#include <fmt/chrono.h>

#include "platform/core/EngineLog.h"
#include "platform/storage/Files.h"
#include "server/core/Settings.h"

namespace Plumtide::Server {
namespace {

/// The game's events are a few hundred bytes.
constexpr std::size_t LongestLine = 16 << 10;
/// What one player's events may add to the file in a day: thousands of the game's.
constexpr std::size_t MostBytesADay = 1 << 20;
constexpr std::uintmax_t LargestFile = 256 << 20;

}  // namespace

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
  const std::string kept = line.Dump() + "\n";
  const Path file = _settings->DataFolder / FileName;
  std::error_code missing;
  const std::uintmax_t size = std::filesystem::file_size(file, missing);
  // The order matters: a line that is too long uses up none of the day's allowance, while one
  // refused by a full file has already been counted. When the size can't be read, as before the
  // first event, the file limit is skipped.
  if (kept.size() > LongestLine || !Allows(player.Id, kept.size()) || (!missing && size + kept.size() > LargestFile)) {
    return _sockets->LogCommand(LogSeverity::Info, fmt::format("Server: a session event of {} is not kept", player.Id));
  }
  Files::Append(file, kept);
}

bool Reports::Allows(int userId, std::size_t bytes) {
  const std::int64_t today = std::chrono::floor<std::chrono::days>(Time::UtcNow()).time_since_epoch().count();
  Written& written = _written[userId];
  // A new day, by UTC, also sets Bytes back to zero.
  if (written.Day != today) written = {.Day = today};
  if (written.Bytes + bytes > MostBytesADay) return false;
  written.Bytes += bytes;
  return true;
}

}  // namespace Plumtide::Server
