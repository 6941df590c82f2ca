#pragma once

#include <string>

#include "platform/tasks/Task.h"

namespace Plumtide::Profile::Screen {

class IUserRenameService {
 public:
  virtual ~IUserRenameService() = default;
  /// True once the web API has taken the new name.
  virtual Task<bool> RenameUser(std::string userName) = 0;
};

}  // namespace Plumtide::Profile::Screen
