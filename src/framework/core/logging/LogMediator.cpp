/*
 * Fans each log call out to the installed strategies. Calls loop over a copy of the list taken
 * under the lock, so strategies can be added or cleared from other threads meanwhile.
 */
#include "framework/core/logging/LogMediator.h"

namespace CV::Framework::Core::Logger {

LogMediator::LogMediator(LogStrategies strategies) : _strategies(std::move(strategies)) {}

void LogMediator::AddStrategy(std::shared_ptr<ILogStrategy> strategy) {
  const std::scoped_lock lock(_mutex);
  _strategies.push_back(std::move(strategy));
}

void LogMediator::ClearStrategyList() {
  // Declared first, so that the strategies end outside the lock.
  LogStrategies dropped;
  const std::scoped_lock lock(_mutex);
  dropped.swap(_strategies);
}

void LogMediator::Log(LogType commonType, CustomLogType customType, fmt::format_args values) {
  if (!LogEnabled) return;
  // The values only refer to the caller's arguments, so a strategy has to turn them into text
  // before it returns.
  for (const auto& strategy : Strategies()) strategy->Log(commonType, customType, values);
}

// The common type doubles as the custom type, so with the default builders the word "Log" appears
// twice in the prefix.
void LogMediator::Log(std::string_view format, fmt::format_args args) { Log(LogType::Log, LogType::Log, format, args); }

void LogMediator::Log(LogType commonType, CustomLogType customType, std::string_view format, fmt::format_args args) {
  if (!LogEnabled) return;
  for (const auto& strategy : Strategies()) strategy->LogFormat(commonType, customType, format, args);
}

void LogMediator::LogException(const std::exception& exception, std::string_view context) {
  for (const auto& strategy : Strategies()) strategy->LogException(exception, context, DefaultFormatTemplate);
}

LogStrategies LogMediator::Strategies() const {
  const std::scoped_lock lock(_mutex);
  // The copied pointers keep each strategy alive until the loop ends, so one that has just been
  // cleared may still receive the current line.
  return _strategies;
}

}  // namespace CV::Framework::Core::Logger
