#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/core/logging/ILogStrategy.h"
#include "framework/core/logging/remote/SendingStrategies.h"
#include "platform/outside/EngineAnalytics.h"

namespace CV::Framework::Core::Logger::Strategies::Loggly {

/// Turns each log call into an event for the remote log service, with the device's identity. It is made on the main
/// thread.
class LogglyStrategy : public ILogStrategy {
 public:
  LogglyStrategy(std::shared_ptr<ISendingStrategy> sendingStrategy, const IEngineAnalytics& analytics);

  void LogFormat(LogType commonType, CustomLogType customType, std::string_view format, fmt::format_args args) override;
  void LogException(const std::exception& exception, std::string_view context, std::string_view format) override;
  void Log(LogType commonType, CustomLogType customType, fmt::format_args values) override;

 protected:
  virtual void ModifyLogEvent(LogEvent&) {}

 private:
  void SendLog(LogType commonType, CustomLogType customType, std::string message);

  const std::string _deviceModel;
  const std::string _deviceUniqueIdentifier;
  const std::string _operatingSystem;
  const std::shared_ptr<ISendingStrategy> _sendingStrategy;
  const std::string _userId;
  std::atomic<std::int64_t> _sessionId;
  Scope _listening;
};

/// The formatted message or, if the arguments do not fit, the format with the arguments behind it.
std::string FormatMessageLeniently(std::string_view format, fmt::format_args args);

}  // namespace CV::Framework::Core::Logger::Strategies::Loggly
