#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "framework/core/application/SessionInfo.h"
#include "framework/core/logging/LogStrategy.h"
#include "framework/core/logging/file/LogFile.h"
#include "framework/core/logging/file/LogsFileNames.h"
#include "platform/core/EngineLog.h"

namespace CV::Framework::Core::Logger {

enum class EngineLogType { EngineLog };
DESCRIBE_ENUM(EngineLogType, EngineLog)

struct LogStrategySettings {
  DESCRIBE(LogStrategySettings, (), (MaxSizeDirectoryMB, MaxSizePerFileMB))
  static constexpr std::string_view Address = "Settings/CV Core/LogSettings";

  static constexpr std::int64_t ConvertMbToByte(int megabytes) { return megabytes * std::int64_t{1'048'576}; }
  std::int64_t MaxSizeDirectory() const { return ConvertMbToByte(MaxSizeDirectoryMB); }
  std::int64_t MaxSizePerFile() const { return ConvertMbToByte(MaxSizePerFileMB); }

  int MaxSizeDirectoryMB = 20;
  int MaxSizePerFileMB = 2;
};

/// Writes the log, and the engine's own errors, into files of the data folder that support can ask for.
///
/// A file ends with the line that takes it past its limit; the oldest files are then deleted until the folder is
/// within its own. A line longer than a file is cut, so that one line cannot push out the files before it. What fails
/// is reported on the console and otherwise ignored. It is made on the main thread.
class FileLogStrategy final : public LogStrategy {
 public:
  FileLogStrategy(const ApplicationInfo::ISessionInfo& sessionInfo, LogStrategySettings logSettings,
                  std::string_view additionalFolder = {}, std::set<CustomLogType> excludeTypes = {});

  void LogFormat(LogType commonType, CustomLogType customType, std::string_view format, fmt::format_args args) override;

  /// Oldest first.
  std::vector<Path> GetLogsFileNameList() const;
  /// The newest files, newest first, of at most that many sessions and that many kilobytes together. Every line so
  /// far is in them.
  std::vector<Path> GetFilesFromLatestSessions(int sessionCount, float maxKbSize) const;

  void Dispose();

 private:
  void WriteLine(LogType commonType, std::string_view text) override;
  void OnEngineLog(LogSeverity severity, std::string_view text);
  void OpenFile();
  void CheckSizeFile();

  template <class Step>
  void Guarded(Step step);

  const Path _logsDirectory;
  const LogStrategySettings _logSettings;
  const std::set<CustomLogType> _excludeTypeList;
  const std::string _sessionData;
  const std::thread::id _mainThread = std::this_thread::get_id();

  mutable std::mutex _mutex;
  LogsFileNames _logsFileNames;
  LogFile _file;
  std::string _sessionId;
  int _subSession = 0;

  Scope _listening;
};

namespace DefaultFileLogStrategyFactory {

/// A strategy with the usual prefix, and the limits of the settings asset.
std::shared_ptr<FileLogStrategy> GetFileLogStrategy(const ApplicationInfo::ISessionInfo& sessionInfo,
                                                    std::string_view additionalFolder = {},
                                                    std::set<CustomLogType> excludeTypes = {});

}  // namespace DefaultFileLogStrategyFactory
}  // namespace CV::Framework::Core::Logger
