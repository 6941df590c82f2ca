/*
 * Sends finished lines to the engine's log, folding the five common types into its three
 * severities, and builds a console strategy with the default prefix.
 */
#include "framework/core/logging/DebugLogStrategy.h"

#include "platform/core/EngineLog.h"

namespace CV::Framework::Core::Logger {

void DebugLogStrategy::WriteLine(LogType commonType, std::string_view text) {
  switch (commonType) {
    case LogType::Log:
      return EngineLog::Info(text);
    case LogType::Warning:
    // An assertion is shown as a warning, not as an error.
    case LogType::Assert:
      return EngineLog::Warning(text);
    case LogType::Error:
    case LogType::Exception:
      return EngineLog::Error(text);
  }
}

std::shared_ptr<DebugLogStrategy> DebugLogStrategyFactory::GetDebugLogStrategy() {
  auto strategy = std::make_shared<DebugLogStrategy>();
  // The builders go in before the pointer is handed out, because the list has no lock.
  strategy->AddLogBuilders(DefaultLogBuilders());
  return strategy;
}

}  // namespace CV::Framework::Core::Logger
