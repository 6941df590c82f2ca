#pragma once

#include <exception>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "framework/core/logging/CustomLogType.h"

namespace CV::Framework::Core::Logger {

/// One destination of the log. It is called from any thread.
class ILogStrategy {
 public:
  virtual ~ILogStrategy() = default;

  virtual void LogFormat(LogType commonType, CustomLogType customType, std::string_view format,
                         fmt::format_args args) = 0;
  /// `format` takes the exception's message; `context` names the object concerned, if there is one.
  virtual void LogException(const std::exception& exception, std::string_view context, std::string_view format) = 0;
  virtual void Log(LogType commonType, CustomLogType customType, fmt::format_args values) = 0;
};

inline bool IsEmpty(fmt::format_args args) { return !args.get(0); }

/// The formatted text, or the format as it stands when there are no arguments. Throws if they do not fit it.
std::string FormatMessage(std::string_view format, fmt::format_args args);

std::string JoinValues(fmt::format_args values, std::string_view separator);

}  // namespace CV::Framework::Core::Logger
