#pragma once

#include <string_view>

#include "platform/core/Callback.h"

/// The device's runtime permissions. The desktop asks nobody: the game holds every permission there, and its
/// system level is that of no phone.
namespace Platform::DevicePermissions {

enum class Answer { Granted, Denied, DeniedAndDontAskAgain };

/// The device system's level; 0 where it is no phone's.
int SdkLevel();
bool Holds(std::string_view permission);
bool ShouldShowRationale(std::string_view permission);
/// Asks the player; the answer comes later.
void Request(std::string_view permission, Callback<void(Answer)> answered);

}  // namespace Platform::DevicePermissions
