/*
 * Grants every permission without a dialog; Request calls back before it returns, so the caller's
 * state must be ready by then.
 */
#include "platform/outside/DevicePermissions.h"

namespace Platform::DevicePermissions {

int SdkLevel() { return 0; }

bool Holds(std::string_view /*permission*/) { return true; }

bool ShouldShowRationale(std::string_view /*permission*/) { return false; }

void Request(std::string_view /*permission*/, Callback<void(Answer)> answered) { answered(Answer::Granted); }

}  // namespace Platform::DevicePermissions
