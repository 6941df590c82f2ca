#pragma once

#include "framework/core/Namespaces.h"
#include "framework/settings/SettingsService.h"
#include "platform/container/Inject.h"

namespace Plumtide::Services::Settings {

class PTDSettingsServiceModel;

using CV::Framework::Settings::ISettingsService;

class IPTDSettingsService : public virtual ISettingsService {
 public:
  DESCRIBE_BASES(IPTDSettingsService, ISettingsService)
  virtual void SetAnimationsEnabled(bool isEnabled) = 0;
};

/// The framework's settings, and whether the hub's people and scenery move, which is kept in a file of its own.
class PTDSettingsService final : public CV::Framework::Settings::SettingsService, public IPTDSettingsService {
 public:
  DESCRIBE_BASES(PTDSettingsService, CV::Framework::Settings::SettingsService, IPTDSettingsService)
  /// In megabytes.
  static constexpr int MinimumMemoryForAnimations = 1024;

  static bool AreAnimationsRecommended();

  void SetAnimationsEnabled(bool isEnabled) override;

 private:
  void OnInjected() override;

  Inject<PTDSettingsServiceModel> _model;
};

void InstallSettings(Container& container);

}  // namespace Plumtide::Services::Settings
