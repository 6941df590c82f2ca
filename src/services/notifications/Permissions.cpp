/*
 * Asks the device for leave to show notifications and gives the answer as a bool. The Android
 * provider first tests whether it has to ask at all, then may show a rationale window, and then
 * waits until the device's callback changes _status. The default provider refuses without asking.
 */
#include "services/notifications/Permissions.h"

#include "framework/core/logging/CVLog.h"
#include "platform/device/SystemInfo.h"
#include "platform/outside/DevicePermissions.h"
#include "platform/tasks/Waits.h"
#include "services/notifications/Notification.h"

namespace CV::Framework::Notifications::Providers {
namespace {

/// The first level of the device's system at which notifications need the player's leave.
constexpr int PermissionLevel = 33;

}  // namespace

Task<bool> AndroidPermissionsRequestProvider::RequestPermission() {
  // Level 32 returns true here with no question; level 33 goes on unless the permission is already
  // held.
  if (DevicePermissions::Holds(NotificationPermission) || DevicePermissions::SdkLevel() < PermissionLevel) {
    co_return true;
  }
  const bool rationale = ShouldShowRequestPermissionRationale();
  // Without a bound window, or when the device wants no rationale, the device is asked directly.
  if (RationaleWindowProvider && rationale) {
    RationaleWindowProvider->ShowRationaleWindow();
    co_await WaitWhile([this] { return RationaleWindowProvider->Result() == RationaleResult::Pending; });
    // Anything but Allowed ends here, so the device's own question is not spent on a player who
    // said no.
    if (RationaleWindowProvider->Result() != RationaleResult::Allowed) co_return false;
  }
  // Must be set before the request: set afterwards, it could overwrite an answer that came at
  // once, and the wait below would not end.
  _status = Status::RequestPending;
  DevicePermissions::Request(NotificationPermission, {this, [this](DevicePermissions::Answer answer) {
                                                        using enum DevicePermissions::Answer;
                                                        _status = answer == Granted  ? Status::Allowed
                                                                  : answer == Denied ? Status::Denied
                                                                                     : Status::DeniedAndDontAskAgain;
                                                      }});
  co_await WaitWhile([this] { return _status == Status::RequestPending; });
  co_return _status == Status::Allowed;
}

bool AndroidPermissionsRequestProvider::ShouldShowRequestPermissionRationale() const {
  const bool answer = DevicePermissions::ShouldShowRationale(NotificationPermission);
  CVLog::Log(LogType::Notifications, "Should show rationale: {0}", answer);
  return answer;
}

Task<bool> DefaultPermissionsRequestProvider::RequestPermission() {
  CVLog::Log(LogType::Notifications, "Platform {0} is not supported!", SystemInfo::OperatingSystem());
  co_return false;
}

}  // namespace CV::Framework::Notifications::Providers
