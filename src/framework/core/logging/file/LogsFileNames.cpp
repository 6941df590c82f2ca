/*
 * Keeps a list of log files in memory and mirrors it as one separated line of text in the same
 * folder. Construction loads that text, adding a file appends to it, and deletion rewrites it
 * whole. Sizes are read from disk when needed, so an entry whose file is gone does no harm.
 */
#include "framework/core/logging/file/LogsFileNames.h"

#include <algorithm>
#include <optional>
#include <ranges>

#include "platform/storage/Files.h"
#include "platform/text/Strings.h"

namespace CV::Framework::Core::Logger {
namespace {

std::optional<std::int64_t> LengthOf(const Path& file) {
  std::error_code error;
  const auto length = std::filesystem::file_size(file, error);
  return error ? std::nullopt : std::optional<std::int64_t>(length);
}

/// The time of day at which the file's session began.
std::string SessionKeyOf(const Path& file) { return Split(file.filename().native(), "--").at(1); }

}  // namespace

LogsFileNames::LogsFileNames(const Path& logsDirectory) : _pathToFile(logsDirectory / LogsFileNameListAlias) {
  for (const Path entry : Split(Files::TryRead(_pathToFile).value_or(""), LogsFileNameSeparator)) {
    // File system calls stop at the first NUL, so a name such as "a\0--log.txt" would pass the
    // suffix check and yet reach the file "a".
    const bool isLogFile = entry.native().ends_with(LogFileSuffix) && entry.native().find('\0') == std::string::npos;
    if (isLogFile && entry.parent_path() == _pathToFile.parent_path()) _fileNames.push_back(entry);
  }
}

void LogsFileNames::Add(const Path& file) {
  // From the back, where the current file is.
  if (std::find(_fileNames.rbegin(), _fileNames.rend(), file) != _fileNames.rend()) return;
  _fileNames.push_back(file);
  Files::Append(_pathToFile, Files::Exists(_pathToFile) ? LogsFileNameSeparator + file.string() : file.string());
}

void LogsFileNames::DeleteOldest(std::int64_t maxSize) {
  std::int64_t total = 0;
  for (const Path& file : _fileNames) total += LengthOf(file).value_or(0);

  auto oldest = _fileNames.begin();
  // With sizes 40, 30 and 20 and a `maxSize` of 50, the total goes 90, 50, 20, so two files go.
  // The check for a total above 0 ends the loop when `maxSize` is 0 or less.
  for (; oldest != _fileNames.end() && total >= maxSize && total > 0; ++oldest) {
    total -= LengthOf(*oldest).value_or(0);
    Files::Delete(*oldest);
  }
  if (oldest == _fileNames.begin()) return;
  _fileNames.erase(_fileNames.begin(), oldest);
  Save();
}

std::vector<Path> LogsFileNames::FilesOfLatestSessions(int sessionCount, float maxKbSize) const {
  std::vector<Path> files;
  std::int64_t total = 0;
  for (const Path& file : _fileNames | std::views::reverse) {
    const auto length = LengthOf(file);
    if (!length) continue;
    const bool beginsSession = files.empty() || SessionKeyOf(file) != SessionKeyOf(files.back());
    // Only the first file of a session uses up the count, so with a count of 2 the third session
    // takes it to -1 and ends the search.
    if (beginsSession && --sessionCount < 0) break;
    total += *length;
    if (static_cast<double>(total) / 1024 > maxKbSize) break;
    files.push_back(file);
  }
  return files;
}

void LogsFileNames::Save() const {
  Files::Write(_pathToFile, Join({_fileNames.begin(), _fileNames.end()}, {&LogsFileNameSeparator, 1}));
}

}  // namespace CV::Framework::Core::Logger
