#include "services/notifications/Notification.h"

#include "platform/crypto/Crypto.h"

namespace CV::Framework::Notifications {

Notification::Notification() : Id(Crypto::NewGuid()) {}

}  // namespace CV::Framework::Notifications
