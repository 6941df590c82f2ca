/*
 * Keeps the animations switch in step between the model and the persisted data: a stored choice is
 * loaded into the model on injection, and a change goes to the model and then to storage.
 */
#include "profile/animationsettings/PTDSettingsService.h"

#include "framework/core/persistence/IPersistenceDataService.h"
#include "platform/container/Container.h"
#include "platform/device/SystemInfo.h"
#include "profile/animationsettings/PTDSettingsServiceModel.h"

using CV::Framework::Settings::DeviceSettingsAdapterFactory;
using CV::Framework::Settings::SettingsService;

namespace Plumtide::Services::Settings {

bool PTDSettingsService::AreAnimationsRecommended() {
  // Strictly more: a device that reports exactly 1024 megabytes is not recommended animations.
  return SystemInfo::SystemMemorySize() > MinimumMemoryForAnimations;
}

void PTDSettingsService::OnInjected() {
  SettingsService::OnInjected();
  // With nothing stored, the model keeps the default from its constructor.
  if (const auto data = _persistenceData->TryLoad<PTDSettingsServiceData>()) _model->Init(*data);
}

void PTDSettingsService::SetAnimationsEnabled(bool isEnabled) {
  _model->_areAnimationsEnabled = isEnabled;
  // Reads the value back from the model, so the model has to be set first.
  _persistenceData->Save(PTDSettingsServiceData{*_model->AreAnimationsEnabled()});
}

void InstallSettings(Container& container) {
  container.Bind<DeviceSettingsAdapterFactory>();
  container.Bind<PTDSettingsServiceModel>().NonLazy();
  container.Bind<PTDSettingsService>().NonLazy();
}

}  // namespace Plumtide::Services::Settings
