#include "services/analytics/milestone/domain/FtueEventTypes.h"

#include <fmt/format.h>

namespace Plumtide::Engine::Tracking::Domain {

std::string FtueEventStepTypes::GetCoreGameDaubTrigger(int daubIndex) {
  // The two steps before the daubs are the start and the goal.
  return fmt::format("006_coregameplay_{:02}_daub{:02}", daubIndex + 2, daubIndex);
}

}  // namespace Plumtide::Engine::Tracking::Domain
