#pragma once

#include "framework/core/Namespaces.h"
#include "platform/core/Object.h"

namespace CV::Framework::Gifts {

/// The kit's plain service and model, made at once, for a game that adds nothing to them. This game binds its own
/// service and model instead (`BindGiftService`).
struct GiftInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace CV::Framework::Gifts

namespace Plumtide::Social::Gifts {

/// The project's bindings of the game's gift service, with its model and limits.
void BindGiftService(Container& container);

}  // namespace Plumtide::Social::Gifts
