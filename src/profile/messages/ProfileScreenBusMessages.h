#pragma once

#include <string>

#include "framework/core/messages/Message.h"

namespace Plumtide::Profile {

struct UpdateUserNameSync : MessageSync {
  DESCRIBE(UpdateUserNameSync, (MessageSync), (UserName))

  std::string UserName;
};

struct UpdateUserNotify : EmptyMessageNotify {
  DESCRIBE_BASES(UpdateUserNotify, EmptyMessageNotify)
};

}  // namespace Plumtide::Profile
