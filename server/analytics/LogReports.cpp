#include "server/analytics/LogReports.h"

#include <fmt/chrono.h>

#include "platform/core/EngineLog.h"
#include "platform/crypto/Gzip.h"
#include "platform/storage/Files.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "server/core/Settings.h"

namespace Plumtide::Server {
namespace {

/// Larger than any log that a game keeps, with its screenshot.
constexpr std::int64_t MaxReportSize = 64 << 20;
/// What the reports on their way may hold together.
constexpr std::int64_t MostPending = 2 * MaxReportSize;
/// A game sends at most the newest 30,000,000 characters of its log, after the player's description.
constexpr std::size_t LargestLog = 32 << 20;
/// The reports that a player keeps; an older one goes to make room for a new one.
constexpr std::size_t MostReportsOfAPlayer = 5;
/// What the folder of reports may hold. A report that would take it past this is not kept.
constexpr std::uintmax_t LargestFolder = std::uintmax_t{1} << 30;

/// The player whose report the folder holds, from its name, which ends with the player's id and a count.
std::optional<int> AuthorOf(const Path& folder) {
  const std::vector<std::string> parts = Split(folder.filename().string(), '-');
  return parts.size() == 4 ? TryParse<int>(parts[2]) : std::nullopt;
}

std::uintmax_t SizeOf(const Path& folder) {
  std::uintmax_t size = 0;
  for (const Path& file : Files::List(folder)) {
    std::error_code unknown;
    const std::uintmax_t length = std::filesystem::file_size(file, unknown);
    if (!unknown) size += length;
  }
  return size;
}

}  // namespace

void LogReports::Initialize() {
  _sockets->On(Nio::Protocol::C_BUG_REPORT, this, &LogReports::Receive);
  // Whatever of a report has come is of no use once its player has gone.
  _sockets->SignedOut.Subscribe(this, [this](int userId) { _pending.erase(userId); });
}

void LogReports::RequestLog(int userId, const std::string& email) {
  _sockets->Push(userId, Nio::Msg::Str(Nio::Protocol::S_REQ_JAVACONSOLE, email));
}

void LogReports::Receive(Account& player, const Nio::CBugReport& chunk) {
  const Bytes& part = chunk.report.value_or(Bytes());
  // A report starts at its first chunk; one that goes astray starts over.
  if (chunk.pos == 0) _pending[player.Id] = {.First = chunk};
  auto pending = _pending.find(player.Id);
  if (pending == _pending.end() || chunk.pos != std::ssize(pending->second.Received) || chunk.totalLength < 0 ||
      chunk.totalLength > MaxReportSize || chunk.pos + std::ssize(part) > chunk.totalLength ||
      PendingSize() + std::ssize(part) > MostPending) {
    _pending.erase(player.Id);
    // The game waits for no answer: a report out of order is dropped, and the log says so.
    throw Refusal(2);
  }
  pending->second.Received.insert(pending->second.Received.end(), part.begin(), part.end());
  if (!chunk.complete) return;
  Keep(player, pending->second);
  _pending.erase(pending);
}

std::int64_t LogReports::PendingSize() const {
  std::int64_t size = 0;
  for (const auto& [userId, report] : _pending) size += std::ssize(report.Received);
  return size;
}

void LogReports::Keep(const Account& player, const Pending& report) {
  const Nio::CBugReport& first = report.First;
  const auto textSize = std::clamp<std::int64_t>(first.textSize, 0, std::ssize(report.Received));
  const ByteView received(report.Received);
  const auto text = Gzip::Decompress(received.subspan(0, textSize), LargestLog);
  MakeRoomFor(player.Id);
  const std::uintmax_t size = std::ssize(report.Received) + (text ? text->size() : 0);
  if (SizeOf(_settings->DataFolder / FolderName) + size > LargestFolder) {
    return EngineLog::Warning(
        fmt::format("Server: the folder of log reports is full, and {}'s is not kept", player.Id));
  }
  // The folder's name is the server's own, never a text that the game sent.
  const Path folder = _settings->DataFolder / FolderName /
                      fmt::format("{:%Y%m%d-%H%M%S}-{}-{}", std::chrono::floor<std::chrono::seconds>(Time::UtcNow()),
                                  player.Id, ++_kept);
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

void LogReports::MakeRoomFor(int userId) const {
  std::vector<Path> reports;
  for (const Path& about : Files::List(_settings->DataFolder / FolderName, "report.json")) {
    if (AuthorOf(about.parent_path()) == userId) reports.push_back(about.parent_path());
  }
  // Their names begin with the time at which they came, so the oldest come first.
  std::ranges::sort(reports);
  for (std::size_t i = 0; i + MostReportsOfAPlayer <= reports.size(); ++i) {
    std::error_code ignored;
    std::filesystem::remove_all(reports[i], ignored);
  }
}

}  // namespace Plumtide::Server
