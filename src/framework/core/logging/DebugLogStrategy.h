#pragma once

#include <memory>

#include "framework/core/logging/LogStrategy.h"

namespace CV::Framework::Core::Logger {

/// Writes to the engine's console. Without builders, it writes the bare messages.
class DebugLogStrategy final : public LogStrategy {
 protected:
  void WriteLine(LogType commonType, std::string_view text) override;
};

namespace DebugLogStrategyFactory {

/// A console strategy with the usual prefix.
std::shared_ptr<DebugLogStrategy> GetDebugLogStrategy();

}  // namespace DebugLogStrategyFactory
}  // namespace CV::Framework::Core::Logger
