#pragma once

#include <memory>

#include "framework/core/logging/ILogStrategy.h"
#include "services/crashlytics/ICrashlyticsManager.h"

namespace CV::Framework::Crashlytics::Logger::Strategies {

namespace SendingStrategies {

/// Decides which kinds of line go into the crash reports.
class ISendingStrategy {
 public:
  virtual ~ISendingStrategy() = default;
  virtual bool IsEventSend(Core::Logger::LogType logType) const = 0;
};

class ErrorSendingStrategy final : public ISendingStrategy {
 public:
  bool IsEventSend(Core::Logger::LogType logType) const override {
    return logType == Core::Logger::LogType::Error || logType == Core::Logger::LogType::Exception;
  }
};

class FullSendingStrategy final : public ISendingStrategy {
 public:
  bool IsEventSend(Core::Logger::LogType) const override { return true; }
};

class SimpleLogsSendingStrategy final : public ISendingStrategy {
 public:
  bool IsEventSend(Core::Logger::LogType logType) const override { return logType != Core::Logger::LogType::Exception; }
};

/// Copies the log's bare messages into the crash reports.
}  // namespace SendingStrategies

class CrashlyticsStrategy final : public Core::Logger::ILogStrategy {
 public:
  CrashlyticsStrategy(std::unique_ptr<SendingStrategies::ISendingStrategy> sendingStrategy,
                      std::shared_ptr<ICrashlyticsManager> manager)
      : _sendingStrategy(std::move(sendingStrategy)), _manager(std::move(manager)) {}

  void LogFormat(Core::Logger::LogType commonType, CustomLogType customType, std::string_view format,
                 fmt::format_args args) override;
  void LogException(const std::exception& exception, std::string_view context, std::string_view format) override;
  void Log(Core::Logger::LogType commonType, CustomLogType customType, fmt::format_args values) override;

 private:
  std::unique_ptr<SendingStrategies::ISendingStrategy> _sendingStrategy;
  std::shared_ptr<ICrashlyticsManager> _manager;
};

}  // namespace CV::Framework::Crashlytics::Logger::Strategies
