#pragma once

#include "framework/core/Namespaces.h"
#include "platform/core/Object.h"

namespace Plumtide::Services::Friends {

/// The friends' windows of a scene: the factory, the level-ups and their registration, all made at once.
struct FriendInstaller {
  static void InstallBindings(Container& container);
};
void RegisterFriendLevelUpViews();

}  // namespace Plumtide::Services::Friends
