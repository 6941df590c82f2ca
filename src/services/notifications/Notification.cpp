/*
 * Gives a default-constructed notification a GUID as its Id, which a local send later replaces.
 */
#include "services/notifications/Notification.h"

#include "platform/crypto/Crypto.h"

namespace CV::Framework::Notifications::Domains {

Notification::Notification() : Id(Crypto::NewGuid()) {}

}  // namespace CV::Framework::Notifications::Domains
