#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/storage/Paths.h"

namespace CV::Framework::Core::Logger {

/// The index of a folder's log files, oldest first. What cannot be written throws, but holds in memory.
class LogsFileNames {
 public:
  static constexpr std::string_view LogsFileNameListAlias = "LogsFileNameList.txt";
  static constexpr char LogsFileNameSeparator = '|';
  static constexpr std::string_view LogFileSuffix = "--log.txt";

  explicit LogsFileNames(const Path& logsDirectory);

  /// Entries that name anything but a log file of this folder are left out, as these files get deleted and uploaded.
  const std::vector<Path>& FileNames() const { return _fileNames; }

  /// Does nothing for a file that is listed already.
  void Add(const Path& file);
  /// Deletes files, oldest first, until all of them together are smaller than `maxSize`.
  void DeleteOldest(std::int64_t maxSize);
  /// The newest files, newest first, of at most that many sessions and that many kilobytes together.
  std::vector<Path> FilesOfLatestSessions(int sessionCount, float maxKbSize) const;

 private:
  void Save() const;

  Path _pathToFile;
  std::vector<Path> _fileNames;
};

}  // namespace CV::Framework::Core::Logger
