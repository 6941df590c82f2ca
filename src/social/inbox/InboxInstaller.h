#pragma once

#include "framework/core/Namespaces.h"
#include "platform/core/Object.h"

namespace CV::Framework::Inbox::InboxInstaller {

/// For a scene that runs the inbox without the game, on buses of its own.
void Install(Container& container);

}  // namespace CV::Framework::Inbox::InboxInstaller

namespace Plumtide::Social::Inbox {

/// The game's inbox service, with its model, switches and handlers.
void InstallInbox(Container& container);

}  // namespace Plumtide::Social::Inbox
