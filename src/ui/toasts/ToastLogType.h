#pragma once

#include "framework/core/Namespaces.h"
#include "platform/reflection/Describe.h"

namespace CV::Framework::ToastNotifications {

/// What the toast queue's messages in the log are filed under.
enum class LogType { ToastNotification };
DESCRIBE_ENUM(LogType, ToastNotification)

}  // namespace CV::Framework::ToastNotifications
