/*
 * Keeps recent lines, labels and the user id in memory, and writes them all into a report when an
 * exception is logged. One mutex guards this state, and it stays locked while the file is written.
 */
#include "platform/outside/CrashReporter.h"

#include "platform/core/EngineLog.h"
#include "platform/json/JsonMapping.h"
#include "platform/storage/Files.h"

namespace Platform {

void LocalCrashReporter::Log(const std::string& message) {
  const std::scoped_lock lock(_mutex);
  _lines.push_back(message);
  // Trimmed after the line is added: the 65th line pushes out the first.
  if (_lines.size() > MaxLines) _lines.pop_front();
}

void LocalCrashReporter::LogException(const std::exception& exception) {
  try {
    const std::scoped_lock lock(_mutex);
    const Json report = Json::Object({{"time", ToJson(Time::UtcNow())},
                                      {"exception", exception.what()},
                                      {"userId", _userId},
                                      {"keys", _keys},
                                      {"log", ToJson(_lines)}});
    // The count starts at 0, so the first report is report-1.json, the tenth report-10.json, and
    // the eleventh report-1.json again.
    Files::Write(_folder / fmt::format("report-{}.json", _reportCount++ % MaxReports + 1), report.Dump());
  } catch (const std::filesystem::filesystem_error& error) {
    EngineLog::Warning(fmt::format("Could not write a crash report: {}", error.what()));
  }
}

void LocalCrashReporter::SetCustomKey(const std::string& key, const std::string& value) {
  const std::scoped_lock lock(_mutex);
  _keys.Set(key, value);
}

void LocalCrashReporter::SetUserId(const std::string& userId) {
  const std::scoped_lock lock(_mutex);
  _userId = userId;
}

}  // namespace Platform
