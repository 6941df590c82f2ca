/*
 * Holds the animations switch as a reactive property, together with the plain struct in which it
 * is saved and loaded. Readers get the property by const reference; PTDSettingsService, as a
 * friend, changes it through Init after loading and directly in SetAnimationsEnabled.
 */
#pragma once

#include <string_view>

#include "framework/settings/SettingsService.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reflection/Describe.h"
#include "profile/animationsettings/IPTDSettingsServiceModel.h"

namespace Plumtide::Services::Settings {

struct PTDSettingsServiceData {
  static constexpr std::string_view StoredName = "Plumtide.Services.Settings.PTDSettingsServiceData";
  // This default is not the model's: a new model starts from the device's memory, and Init
  // overwrites that with the loaded value.
  bool AreAnimationsEnabled = true;
  DESCRIBE(PTDSettingsServiceData, (), (AreAnimationsEnabled))
};

/// The animations run by default where the device has the memory for them.
class PTDSettingsServiceModel final : public CV::Framework::Settings::SettingsServiceModel,
                                      public IPTDSettingsServiceModel {
 public:
  DESCRIBE_BASES(PTDSettingsServiceModel, CV::Framework::Settings::SettingsServiceModel, IPTDSettingsServiceModel)

  PTDSettingsServiceModel();

  const ReactiveProperty<bool>& AreAnimationsEnabled() const override { return _areAnimationsEnabled; }

 private:
  friend class PTDSettingsService;

  void Init(const PTDSettingsServiceData& data) { _areAnimationsEnabled = data.AreAnimationsEnabled; }

  ReactiveProperty<bool> _areAnimationsEnabled;
};

}  // namespace Plumtide::Services::Settings
