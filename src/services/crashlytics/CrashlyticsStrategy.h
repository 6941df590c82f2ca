#pragma once

#include <memory>

#include "framework/core/logging/ILogStrategy.h"
#include "services/crashlytics/ICrashlyticsManager.h"

namespace CV::Framework::Crashlytics {

/// Decides which kinds of line go into the crash reports.
class ISendingStrategy {
 public:
  virtual ~ISendingStrategy() = default;
  virtual bool IsEventSend(Logger::LogType logType) const = 0;
};

class ErrorSendingStrategy final : public ISendingStrategy {
 public:
  bool IsEventSend(Logger::LogType logType) const override {
    return logType == Logger::LogType::Error || logType == Logger::LogType::Exception;
  }
};

class FullSendingStrategy final : public ISendingStrategy {
 public:
  bool IsEventSend(Logger::LogType) const override { return true; }
};

class SimpleLogsSendingStrategy final : public ISendingStrategy {
 public:
  bool IsEventSend(Logger::LogType logType) const override { return logType != Logger::LogType::Exception; }
};

/// Copies the log's bare messages into the crash reports.
class CrashlyticsStrategy final : public Logger::ILogStrategy {
 public:
  CrashlyticsStrategy(std::unique_ptr<ISendingStrategy> sendingStrategy, std::shared_ptr<ICrashlyticsManager> manager)
      : _sendingStrategy(std::move(sendingStrategy)), _manager(std::move(manager)) {}

  void LogFormat(Logger::LogType commonType, CustomLogType customType, std::string_view format,
                 fmt::format_args args) override;
  void LogException(const std::exception& exception, std::string_view context, std::string_view format) override;
  void Log(Logger::LogType commonType, CustomLogType customType, fmt::format_args values) override;

 private:
  std::unique_ptr<ISendingStrategy> _sendingStrategy;
  std::shared_ptr<ICrashlyticsManager> _manager;
};

}  // namespace CV::Framework::Crashlytics
