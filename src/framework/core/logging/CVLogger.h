/*
 * Forwards log calls to CVLog with a type fixed at construction, so that call sites need not
 * repeat it. Formats arrive here as plain string views, so a format that does not match its
 * arguments shows only at run time, unlike in direct calls to CVLog.
 */
#pragma once

#include "framework/core/logging/CVLog.h"

namespace CV::Framework::Core::Logger {

/// CVLog, bound to one custom type.
class CVLogger {
 public:
  constexpr explicit CVLogger(CustomLogType customType) : _customType(customType) {}

  template <class... Args>
  void Log(std::string_view format, const Args&... args) const {
    // The level as first argument selects the overload below, so both forms share one path.
    Log(CVLog::DefaultLogLevel, format, args...);
  }

  template <class... Args>
  void Log(LogLevel level, std::string_view format, const Args&... args) const {
    CVLog::Log(_customType, level, FormatOf<Args...>(format), args...);
  }

  template <class... Args>
  void LogWarning(std::string_view format, const Args&... args) const {
    CVLog::LogWarning(_customType, FormatOf<Args...>(format), args...);
  }

  template <class... Args>
  void LogError(std::string_view format, const Args&... args) const {
    CVLog::LogError(_customType, FormatOf<Args...>(format), args...);
  }

  template <class... Args>
  void LogAssertion(std::string_view format, const Args&... args) const {
    CVLog::LogAssertion(_customType, FormatOf<Args...>(format), args...);
  }

  void Log(fmt::format_args values) const { CVLog::Log(_customType, values); }
  void Log(LogLevel level, fmt::format_args values) const { CVLog::Log(_customType, level, values); }
  void LogWarning(fmt::format_args values) const { CVLog::LogWarning(_customType, values); }
  void LogError(fmt::format_args values) const { CVLog::LogError(_customType, values); }

  // The bound type is not passed on, because exception lines carry no custom type.
  void LogException(const std::exception& exception, std::string_view context = {}) const {
    CVLog::LogException(exception, context);
  }

 private:
  // The return type differs by branch, and so chooses CVLog's overload. Without arguments the
  // plain view selects the one for literal text, so "{0}" is written as those three characters.
  // With arguments, fmt::runtime is needed, since fmt accepts a bare format string only if it is a
  // compile-time constant.
  template <class... Args>
  static auto FormatOf(std::string_view format) {
    if constexpr (sizeof...(Args) == 0) {
      return format;
    } else {
      return fmt::runtime(format);
    }
  }

  CustomLogType _customType;
};

namespace LoggerFactory {

constexpr CVLogger GetLogger(CustomLogType customType) { return CVLogger(customType); }

}  // namespace LoggerFactory
}  // namespace CV::Framework::Core::Logger
