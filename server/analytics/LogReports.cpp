#include "server/analytics/LogReports.h"

#include <fmt/chrono.h>

#include "platform/crypto/Gzip.h"
#include "platform/storage/Files.h"
#include "server/core/PrivateFiles.h"
#include "server/core/Settings.h"

namespace Plumtide::Server {
namespace {

/// Larger than any log that a game keeps, with its screenshot.
constexpr std::int64_t MaxReportSize = 64 << 20;

}  // namespace

void LogReports::Initialize() { _sockets->On(Nio::Protocol::C_BUG_REPORT, this, &LogReports::Receive); }

void LogReports::RequestLog(int userId, const std::string& email) {
  _sockets->Push(userId, Nio::Msg::Str(Nio::Protocol::S_REQ_JAVACONSOLE, email));
}

void LogReports::Receive(Account& player, const Nio::CBugReport& chunk) {
  const Bytes& part = chunk.report.value_or(Bytes());
  // A report starts at its first chunk; one that goes astray starts over.
  if (chunk.pos == 0) _pending[player.Id] = {.First = chunk};
  auto pending = _pending.find(player.Id);
  if (pending == _pending.end() || chunk.pos != std::ssize(pending->second.Received) || chunk.totalLength < 0 ||
      chunk.totalLength > MaxReportSize || chunk.pos + std::ssize(part) > chunk.totalLength) {
    _pending.erase(player.Id);
    // The game waits for no answer: a report out of order is dropped, and the log says so.
    throw Refusal(2);
  }
  pending->second.Received.insert(pending->second.Received.end(), part.begin(), part.end());
  if (!chunk.complete) return;
  Keep(player, pending->second);
  _pending.erase(pending);
}

void LogReports::Keep(const Account& player, const Pending& report) {
  const Nio::CBugReport& first = report.First;
  const auto textSize = std::clamp<std::int64_t>(first.textSize, 0, std::ssize(report.Received));
  const ByteView received(report.Received);
  const auto text = Gzip::Decompress(received.subspan(0, textSize));
  // The folder's name is the server's own, never a text that the game sent.
  const Path folder = _settings->DataFolder / FolderName /
                      fmt::format("{:%Y%m%d-%H%M%S}-{}-{}", std::chrono::floor<std::chrono::seconds>(Time::UtcNow()),
                                  player.Id, ++_kept);
  PrivateFiles::MakeFolders(folder);
  const std::string log = text ? ToText(*text) : "";
  const auto description = std::clamp<std::int64_t>(first.descriptionSize, 0, std::ssize(log));
  Files::Write(folder / "log.txt", log.substr(description));
  if (textSize < std::ssize(report.Received)) {
    const ByteView screenshot = received.subspan(textSize);
    Files::Write(folder / "screenshot.png", ToText(screenshot));
  }
  const auto optionalText = [](const Nio::String& value) { return value ? Json(*value) : Json(); };
  const Json about = Json::Object({{"user", player.Id},
                                   {"name", player.Name},
                                   {"description", log.substr(0, description)},
                                   {"email", optionalText(first.email)},
                                   {"reportType", optionalText(first.reportType)},
                                   {"readable", text.has_value()}});
  Files::Write(folder / "report.json", about.Dump());
}

}  // namespace Plumtide::Server
