#pragma once

#include "framework/core/logging/ILogStrategy.h"
#include "framework/core/logging/LogBuilders.h"

namespace CV::Framework::Core::Logger {

/// The base of the strategies that write lines of text: a prefix from the builders, then the message.
class LogStrategy : public ILogStrategy {
 public:
  /// For the set-up, before the strategy is installed.
  void AddLogBuilders(const LogBuilders& builders);

  void LogFormat(LogType commonType, CustomLogType customType, std::string_view format, fmt::format_args args) override;
  void LogException(const std::exception& exception, std::string_view context, std::string_view format) override;
  void Log(LogType commonType, CustomLogType customType, fmt::format_args values) override;

 protected:
  virtual void WriteLine(LogType commonType, std::string_view text) = 0;

 private:
  std::string BuildPrefix(const LogInfo& info) const;

  LogBuilders _logBuilderList;
};

}  // namespace CV::Framework::Core::Logger
