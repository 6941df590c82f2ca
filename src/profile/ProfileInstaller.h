#pragma once

#include "framework/core/Namespaces.h"

namespace Platform {
class Container;
}

namespace Plumtide::Profile {

/// The player's model and its service.
void InstallProfile(Container& container);
/// What the kind of the player's account is.
void InstallAccountInfo(Container& container);
/// Loading and uploading avatars, with the gallery and the camera.
void InstallAvatars(Container& container);

}  // namespace Plumtide::Profile
