/*
 * Assembles a line from the builders' prefix and the message, then hands it to the derived class's
 * WriteLine. Plain values are joined first and take the same route as formatted text.
 */
#include "framework/core/logging/LogStrategy.h"

namespace CV::Framework::Core::Logger {

void LogStrategy::AddLogBuilders(const LogBuilders& builders) {
  _logBuilderList.insert(_logBuilderList.end(), builders.begin(), builders.end());
}

void LogStrategy::LogFormat(LogType commonType, CustomLogType customType, std::string_view format,
                            fmt::format_args args) {
  // The prefix is joined on after formatting, so braces in it are never read as placeholders.
  WriteLine(commonType, BuildPrefix({commonType, customType}) + FormatMessage(format, args));
}

void LogStrategy::LogException(const std::exception& exception, std::string_view, std::string_view format) {
  const std::string message = fmt::format(fmt::runtime(format), exception.what());
  WriteLine(LogType::Exception, BuildPrefix({LogType::Exception, {}}) + message);
}

void LogStrategy::Log(LogType commonType, CustomLogType customType, fmt::format_args values) {
  // The call is virtual, so an override of LogFormat handles these lines too. With empty arguments
  // the joined text is kept as it stands, even if a value contains braces.
  LogFormat(commonType, customType, JoinValues(values, " "), {});
}

std::string LogStrategy::BuildPrefix(const LogInfo& info) const {
  std::string text;
  for (const auto& builder : _logBuilderList) builder->LogBuild(text, info);
  return text;
}

}  // namespace CV::Framework::Core::Logger
