/*
 * Splits tracking into a base class that owns the state and a subclass for each platform that
 * fills in the hooks. The state is private and is written through two protected setters, so a
 * change made by a subclass is also logged. Outsiders get const references, which they can read
 * but not set.
 */
#pragma once

#include "framework/core/application/AdvertisingIdProvider.h"
#include "services/tracking/IAttManager.h"

namespace CV::Framework::AppTrackingTransparency::Core {

enum class LogType { Att };
DESCRIBE_ENUM(LogType, Att)

}  // namespace CV::Framework::AppTrackingTransparency::Core

namespace CV::Framework::AppTrackingTransparency::Core::Managers {

/// The base of each platform's manager.
class AttManager : public Object, public Core::Managers::IAttManager, public IInitializable, public IDisposable {
 public:
  // Logs and then calls OnInitialize, so a subclass puts its own start into the hook and keeps the
  // log line.
  void Initialize() override;
  void Dispose() override { OnDispose(); }

  const ReactiveProperty<Core::AttStatus>& Status() const override { return _status; }
  const ReactiveProperty<std::optional<std::string>>& IdentifierForAdvertising() const override { return _identifier; }

 protected:
  virtual void OnInitialize() = 0;
  virtual void OnDispose() = 0;

  void SetStatus(Core::AttStatus status);
  void SetIdentifierForAdvertising(std::optional<std::string> identifier);

 private:
  // Keeps this value until a subclass calls SetStatus, so a platform without a prompt needs no
  // code for it.
  ReactiveProperty<Core::AttStatus> _status{Core::AttStatus::NotDetermined};
  ReactiveProperty<std::optional<std::string>> _identifier;
};

}  // namespace CV::Framework::AppTrackingTransparency::Core::Managers

namespace CV::Framework::AppTrackingTransparency::Android::Managers {

/// Reads the id once, at the start. Android has no prompt, so the status stays undetermined.
class AndroidAttManager final : public Core::Managers::AttManager {
 public:
  DESCRIBE_BASES(AndroidAttManager, Core::Managers::IAttManager)

  void RequestAtt() override {}

 private:
  // Starts the reading and returns without awaiting it; the id shows up later in the base's
  // property.
  void OnInitialize() override { ReadIdentifier(); }
  void OnDispose() override {}
  Task<> ReadIdentifier();

  Inject<ApplicationInfo::AdvertisingIdProvider> _provider;
};

}  // namespace CV::Framework::AppTrackingTransparency::Android::Managers

namespace CV::Framework::AppTrackingTransparency::Core::Managers {

// For platforms with nothing to ask or read. The status stays undetermined and the id absent, so
// code that observes them works without a check for the platform.
class UnsupportedPlatformAttManager final : public AttManager {
 public:
  DESCRIBE_BASES(UnsupportedPlatformAttManager, Core::Managers::IAttManager)

  void RequestAtt() override {}

 private:
  void OnInitialize() override {}
  void OnDispose() override {}
};

}  // namespace CV::Framework::AppTrackingTransparency::Core::Managers
