#pragma once

#include <memory>

#include "framework/core/logging/LogStrategy.h"

namespace CV::Framework::Helpshift {

/// Writes the log into the help desk's own log, which support staff read beside the player's conversation: errors and
/// exceptions as errors, warnings as warnings, every other line as a debug line, each tagged with its kind. The game's
/// log set-up does not add it.
class HelpshiftLogStrategy final : public Core::Logger::LogStrategy {
 protected:
  void WriteLine(Core::Logger::LogType commonType, std::string_view text) override;
};

namespace HelpshiftLogStrategyFactory {

/// One with the usual prefix: the date, the time, the kind and the subject.
std::shared_ptr<HelpshiftLogStrategy> GetDebugLogStrategy();

}  // namespace HelpshiftLogStrategyFactory
}  // namespace CV::Framework::Helpshift
