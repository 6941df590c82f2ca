/*
 * Sorts log lines into the help desk log's three levels, tagging each with the name of its kind,
 * and builds the strategy with the default builders already attached.
 */
#include "services/helpdesk/HelpshiftLogStrategy.h"

#include "platform/outside/HelpDesk.h"

using CV::Framework::Core::Logger::DefaultLogBuilders;
using Platform::HelpDeskLog;

namespace CV::Framework::Helpshift {

void HelpshiftLogStrategy::WriteLine(Core::Logger::LogType commonType, std::string_view text) {
  const std::string tag = fmt::format("{}", commonType);
  using enum Core::Logger::LogType;
  // There is no default case, so a kind added to the enum writes nothing until it is listed here.
  switch (commonType) {
    case Error:
    case Exception:
      return HelpDeskLog::Error(tag, text);
    case Warning:
      return HelpDeskLog::Warning(tag, text);
    case Assert:
    case Log:
      return HelpDeskLog::Debug(tag, text);
  }
}

std::shared_ptr<HelpshiftLogStrategy> HelpshiftLogStrategyFactory::GetDebugLogStrategy() {
  auto strategy = std::make_shared<HelpshiftLogStrategy>();
  strategy->AddLogBuilders(DefaultLogBuilders());
  return strategy;
}

}  // namespace CV::Framework::Helpshift
