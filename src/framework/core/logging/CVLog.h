#pragma once

#include <exception>
#include <memory>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "framework/core/logging/CustomLogType.h"
#include "platform/text/OptionalFormat.h"

namespace CV::Framework::Core::Logger {

class ILogMediator;
class ILogStrategy;

/// Values that are logged side by side, without a format: `CVLog::Log(type, LogValues(name, count))`.
template <class... Args>
auto LogValues(const Args&... args) {
  return fmt::make_format_args(args...);
}

/// The log: `CVLog::Log(PTDLogType::Lobby, "Entered {0}", mode)`. Usable from any thread, and from the first
/// instruction on.
///
/// Formats are checked when they are compiled, and a line that is filtered out is never formatted. A text without
/// arguments is written as it stands, braces and all. Errors and exceptions always pass; warnings and assertions
/// unless their type is excluded; plain lines if their level also reaches the type's minimum.
class CVLog {
 public:
  static constexpr LogLevel DefaultLogLevel = LogLevel::Debug;
  static constexpr LogLevel DefaultMinLogLevel = LogLevel::Debug;

  CVLog() = delete;

  static void Log(CustomLogType logType, std::string_view text);
  static void Log(CustomLogType logType, LogLevel level, std::string_view text);
  static void LogWarning(CustomLogType logType, std::string_view text);
  static void LogError(CustomLogType logType, std::string_view text);
  static void LogAssertion(CustomLogType logType, std::string_view text);

  template <class First, class... Rest>
  static void Log(CustomLogType logType, fmt::format_string<const First&, const Rest&...> format, const First& first,
                  const Rest&... rest) {
    Write(Logger::LogType::Log, logType, DefaultLogLevel, format, fmt::make_format_args(first, rest...));
  }

  template <class First, class... Rest>
  static void Log(CustomLogType logType, LogLevel level, fmt::format_string<const First&, const Rest&...> format,
                  const First& first, const Rest&... rest) {
    Write(Logger::LogType::Log, logType, level, format, fmt::make_format_args(first, rest...));
  }

  template <class First, class... Rest>
  static void LogWarning(CustomLogType logType, fmt::format_string<const First&, const Rest&...> format,
                         const First& first, const Rest&... rest) {
    Write(Logger::LogType::Warning, logType, DefaultLogLevel, format, fmt::make_format_args(first, rest...));
  }

  template <class First, class... Rest>
  static void LogError(CustomLogType logType, fmt::format_string<const First&, const Rest&...> format,
                       const First& first, const Rest&... rest) {
    Write(Logger::LogType::Error, logType, DefaultLogLevel, format, fmt::make_format_args(first, rest...));
  }

  template <class First, class... Rest>
  static void LogAssertion(CustomLogType logType, fmt::format_string<const First&, const Rest&...> format,
                           const First& first, const Rest&... rest) {
    Write(Logger::LogType::Assert, logType, DefaultLogLevel, format, fmt::make_format_args(first, rest...));
  }

  static void Log(CustomLogType logType, fmt::format_args values);
  static void Log(CustomLogType logType, LogLevel level, fmt::format_args values);
  static void LogWarning(CustomLogType logType, fmt::format_args values);
  static void LogError(CustomLogType logType, fmt::format_args values);

  /// `context` is the name of the object that the exception concerns.
  static void LogException(const std::exception& exception, std::string_view context = {});
  static void LogException(const std::exception_ptr& exception, std::string_view context = {});

  /// Lets a caller skip work that only a plain line needs.
  static bool IsLogIncluded(CustomLogType logType, LogLevel level = DefaultLogLevel);
  static void SetMinLogLevel(LogLevel level);
  static void SetMinLogLevel(CustomLogType logType, LogLevel level);
  static void ResetMinLogLevel();
  static void AddExcludeType(CustomLogType logType);
  static void RemoveExcludeType(CustomLogType logType);
  static void SetExcludeTypes(const std::vector<CustomLogType>& types);

  /// Installs the console alone, with the usual prefix on each line.
  static void Initialize();
  static void Initialize(std::shared_ptr<Logger::ILogMediator> logger);
  /// Lets go of the installed mediator, so that lines go to the bare console again.
  static void Uninstall();
  static std::shared_ptr<Logger::ILogMediator> GetLogger();
  static void AddStrategy(std::shared_ptr<Logger::ILogStrategy> strategy, bool clearBeforeAdd = false);
  static void ClearStrategies();

 private:
  static void Write(Logger::LogType commonType, CustomLogType logType, LogLevel level, fmt::string_view format,
                    fmt::format_args args);
};

}  // namespace CV::Framework::Core::Logger
