#pragma once

#include "framework/core/Namespaces.h"
#include "platform/core/Object.h"

namespace CV::Framework::Gifts::GiftInstaller {

/// The plain service and model, for a game that adds nothing to them.
void Install(Container& container);

}  // namespace CV::Framework::Gifts::GiftInstaller

namespace Plumtide::Social::Gifts {

/// The game's gift service, with its model, limits and handlers.
void InstallGifts(Container& container);

}  // namespace Plumtide::Social::Gifts
