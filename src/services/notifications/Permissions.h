#pragma once

// Whether the device lets the game show notifications, asked where the device asks the player.

#include "framework/core/Namespaces.h"
#include "platform/container/Inject.h"
#include "platform/reflection/Describe.h"
#include "platform/tasks/Task.h"

namespace CV::Framework::Notifications::Providers {

enum class RationaleResult { None, Allowed, Denied, Pending };
DESCRIBE_ENUM(RationaleResult, None, Allowed, Denied, Pending)

/// A window that explains why the game asks, before the device does.
class IRationaleWindowProvider {
 public:
  virtual ~IRationaleWindowProvider() = default;
  virtual RationaleResult Result() const = 0;
  virtual void ShowRationaleWindow() = 0;
};

class RationaleWindowProvider : public IRationaleWindowProvider {
 public:
  RationaleResult Result() const override { return _result; }
  /// A window shows itself, and sets Allowed or Denied when the player answers.
  void ShowRationaleWindow() override { _result = RationaleResult::Pending; }

 protected:
  RationaleResult _result = RationaleResult::None;
};

class IPermissionsRequestProvider {
 public:
  virtual ~IPermissionsRequestProvider() = default;
  /// True when notifications may be shown.
  virtual Task<bool> RequestPermission() = 0;
};

class PermissionsRequestProvider : public Object, public IPermissionsRequestProvider {
 protected:
  InjectOptional<IRationaleWindowProvider> RationaleWindowProvider;
};

class AndroidPermissionsRequestProvider final : public PermissionsRequestProvider {
 public:
  DESCRIBE_BASES(AndroidPermissionsRequestProvider, IPermissionsRequestProvider)
  static constexpr std::string_view NotificationPermission = "android.permission.POST_NOTIFICATIONS";

  Task<bool> RequestPermission() override;
  bool ShouldShowRequestPermissionRationale() const;

 private:
  enum class Status { NotRequested, Allowed, Denied, DeniedAndDontAskAgain, RequestPending };

  Status _status = Status::NotRequested;
};

/// For a device that has no way of asking.
class DefaultPermissionsRequestProvider final : public PermissionsRequestProvider {
 public:
  DESCRIBE_BASES(DefaultPermissionsRequestProvider, IPermissionsRequestProvider)

  Task<bool> RequestPermission() override;
};

}  // namespace CV::Framework::Notifications::Providers
