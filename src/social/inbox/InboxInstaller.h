#pragma once

#include "framework/core/Namespaces.h"
#include "platform/core/Object.h"

namespace CV::Framework::Inbox {

/// For a scene that runs the inbox without the game, on buses of its own: the scene's window system, the buses, the
/// inbox window's factory and mapper, the mail rows' factories, the kit's service and model and its switches.
struct InboxInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace CV::Framework::Inbox

namespace Plumtide::Social::Inbox {

/// The project's bindings of the game's inbox service, with its model and switches.
void BindInboxService(Container& container);

}  // namespace Plumtide::Social::Inbox
