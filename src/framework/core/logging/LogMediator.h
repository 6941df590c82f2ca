#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/core/logging/ILogStrategy.h"

namespace CV::Framework::Core::Logger {

using LogStrategies = std::vector<std::shared_ptr<ILogStrategy>>;

/// Hands each line that has passed CVLog's filter to every strategy, in order.
class ILogMediator {
 public:
  virtual ~ILogMediator() = default;

  virtual void AddStrategy(std::shared_ptr<ILogStrategy> strategy) = 0;
  virtual void ClearStrategyList() = 0;
  virtual void Log(LogType commonType, CustomLogType customType, fmt::format_args values) = 0;
  virtual void Log(std::string_view format, fmt::format_args args) = 0;
  virtual void Log(LogType commonType, CustomLogType customType, std::string_view format, fmt::format_args args) = 0;
  virtual void LogException(const std::exception& exception, std::string_view context) = 0;
};

class LogMediator final : public ILogMediator {
 public:
  static constexpr std::string_view DefaultFormatTemplate = " : {0}";

  explicit LogMediator(LogStrategies strategies);

  void AddStrategy(std::shared_ptr<ILogStrategy> strategy) override;
  void ClearStrategyList() override;
  void Log(LogType commonType, CustomLogType customType, fmt::format_args values) override;
  void Log(std::string_view format, fmt::format_args args) override;
  void Log(LogType commonType, CustomLogType customType, std::string_view format, fmt::format_args args) override;
  void LogException(const std::exception& exception, std::string_view context) override;

  /// A copy, so that no lock is held while a strategy runs.
  LogStrategies Strategies() const;

  /// While false, only exceptions are written.
  std::atomic<bool> LogEnabled = true;

 private:
  mutable std::mutex _mutex;
  LogStrategies _strategies;
};

}  // namespace CV::Framework::Core::Logger
