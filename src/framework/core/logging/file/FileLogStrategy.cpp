#include "framework/core/logging/file/FileLogStrategy.h"

#include "framework/core/logging/LogMediator.h"
#include "platform/json/ConfigAsset.h"
#include "platform/text/Dates.h"
#include "platform/text/Strings.h"

using CV::Framework::Core::ApplicationInfo::ISessionInfo;
using CV::Framework::Core::ApplicationInfo::SessionChange;

namespace CV::Framework::Core::Logger {
namespace {

// The report of a failure comes back through the engine's log, and writing it would only fail again.
thread_local bool isReportingFailure = false;

void ReportFailure(const std::exception_ptr& failure) {
  isReportingFailure = true;
  EngineLog::Exception(failure);
  isReportingFailure = false;
}

/// The most of a line that a file keeps: more than any record that support reads whole, and far less than a file. A
/// file ends with the line that takes it past its limit, and the rotation that follows deletes the oldest files to
/// make room; so a burst of long lines (a server's replies of a few MiB, logged as they came) would otherwise push the
/// session's earlier files out after a few of them.
constexpr std::size_t LongestLine = 64 << 10;

Path LogsDirectory(std::string_view additionalFolder) {
  const Path logs = std::filesystem::absolute(Paths::Data()) / "Logs";
  return additionalFolder.empty() ? logs : logs / additionalFolder;
}

}  // namespace

/// The lock is released before a failure is reported, since the engine's log calls in here with its own held.
template <class Step>
void FileLogStrategy::Guarded(Step step) {
  try {
    const std::scoped_lock lock(_mutex);
    step();
  } catch (const std::exception&) {
    ReportFailure(std::current_exception());
  }
}

FileLogStrategy::FileLogStrategy(const ISessionInfo& sessionInfo, LogStrategySettings logSettings,
                                 std::string_view additionalFolder, std::set<CustomLogType> excludeTypes)
    : _logsDirectory(LogsDirectory(additionalFolder)),
      _logSettings(logSettings),
      _excludeTypeList(std::move(excludeTypes)),
      _sessionData(FormatUtc(Time::UtcNow(), "yyyy-MM-dd--HH-mm-ss")),
      _logsFileNames(_logsDirectory),
      _sessionId(sessionInfo.SessionId()) {
  Guarded([this] { OpenFile(); });
  // The id is copied, because a file may be opened on any thread.
  sessionInfo.SessionStateChanged.Subscribe(
      _listening, [this](const SessionChange& change) { Guarded([&] { _sessionId = change.SessionId; }); });
  EngineLog::Listen({_listening, [this](LogSeverity severity, std::string_view text) { OnEngineLog(severity, text); }});
}

void FileLogStrategy::LogFormat(LogType commonType, CustomLogType customType, std::string_view format,
                                fmt::format_args args) {
  if (_excludeTypeList.contains(customType)) return;
  Guarded([this] { _logsFileNames.Add(_file.PathToFile()); });
  LogStrategy::LogFormat(commonType, customType, format, args);
  Guarded([this] { CheckSizeFile(); });
}

std::vector<Path> FileLogStrategy::GetLogsFileNameList() const {
  const std::scoped_lock lock(_mutex);
  return _logsFileNames.FileNames();
}

std::vector<Path> FileLogStrategy::GetFilesFromLatestSessions(int sessionCount, float maxKbSize) const {
  const std::scoped_lock lock(_mutex);
  return _logsFileNames.FilesOfLatestSessions(sessionCount, maxKbSize);
}

void FileLogStrategy::Dispose() {
  _listening.End();
  Guarded([this] { _file.Close(); });
}

void FileLogStrategy::WriteLine(LogType, std::string_view text) {
  Guarded([&] { _file.WriteLine(Shortened(text, LongestLine)); });
}

void FileLogStrategy::OnEngineLog(LogSeverity severity, std::string_view text) {
  if (isReportingFailure || std::this_thread::get_id() != _mainThread) return;
  if (severity == LogSeverity::Error) {
    LogFormat(LogType::Error, EngineLogType::EngineLog, text, {});
  } else if (severity == LogSeverity::Exception) {
    LogException(std::runtime_error(std::string(text)), {}, LogMediator::DefaultFormatTemplate);
  }
}

void FileLogStrategy::OpenFile() {
  const auto name = fmt::format("{}--{}--{}{}", _sessionData, _subSession, _sessionId, LogsFileNames::LogFileSuffix);
  _file.Open(_logsDirectory / name);
}

void FileLogStrategy::CheckSizeFile() {
  if (_file.Length() <= _logSettings.MaxSizePerFile()) return;
  ++_subSession;
  // The new file comes first, so that the log goes on even if the index cannot be rewritten.
  OpenFile();
  _logsFileNames.DeleteOldest(_logSettings.MaxSizeDirectory());
}

std::shared_ptr<FileLogStrategy> DefaultFileLogStrategyFactory::GetFileLogStrategy(
    const ISessionInfo& sessionInfo, std::string_view additionalFolder, std::set<CustomLogType> excludeTypes) {
  const auto settings = FromJson<LogStrategySettings>(ReadConfigAsset(LogStrategySettings::Address).value_or(Json()));
  auto strategy = std::make_shared<FileLogStrategy>(sessionInfo, settings, additionalFolder, std::move(excludeTypes));
  strategy->AddLogBuilders(DefaultLogBuilders());
  return strategy;
}

}  // namespace CV::Framework::Core::Logger
