#pragma once

#include "platform/tasks/Task.h"

namespace Plumtide::Services::Friends {

/// Shows the pop-ups of the townspeople whose friendship has risen, one level after another.
class IFriendLevelUpService {
 public:
  virtual ~IFriendLevelUpService() = default;

  /// Ends when there is nothing more to show. A call while a pop-up is open ends at once.
  virtual Task<> ShowAvailableLevelUpPopUps() = 0;
};

}  // namespace Plumtide::Services::Friends
