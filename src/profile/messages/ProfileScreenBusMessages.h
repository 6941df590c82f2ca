/*
 * Gives the message bus two profile messages: a sync message that carries a user name, and a
 * notify message that has no fields of its own.
 */
#pragma once

#include <string>

#include "framework/core/messages/Message.h"

namespace Plumtide::PlatformClient::Messages::Sync::ProfileScreen {

struct UpdateUserNameSync : MessageSync {
  DESCRIBE(UpdateUserNameSync, (MessageSync), (UserName))

  std::string UserName;
};

}  // namespace Plumtide::PlatformClient::Messages::Sync::ProfileScreen

namespace Plumtide::PlatformClient::Messages::Notify::ProfileScreen {

struct UpdateUserNotify : EmptyMessageNotify {
  DESCRIBE_BASES(UpdateUserNotify, EmptyMessageNotify)
};

}  // namespace Plumtide::PlatformClient::Messages::Notify::ProfileScreen
