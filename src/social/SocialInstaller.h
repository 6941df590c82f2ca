#pragma once

#include "framework/core/Namespaces.h"
#include "platform/core/Object.h"

namespace Plumtide::Services::Friends {

/// The game's friend service, with its model and limits.
void InstallFriends(Container& container);
void RegisterSocialViews();

}  // namespace Plumtide::Services::Friends
