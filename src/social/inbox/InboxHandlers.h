#pragma once

#include "framework/core/Namespaces.h"
#include "platform/core/Object.h"

namespace CV::Framework::Inbox {

/// Binds what translates the mailbox's syncs and notifies. While the inbox is switched off, they drop everything.
void BindInboxHandlers(Container& container);

}  // namespace CV::Framework::Inbox
