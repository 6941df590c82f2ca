/*
 * Starts the animation setting from the device's memory, before any stored record can replace it.
 */
#include "profile/settings/SettingsServiceModel.h"

#include "profile/settings/SettingsService.h"

namespace Plumtide::Services::Settings {

PTDSettingsServiceModel::PTDSettingsServiceModel()
    : _areAnimationsEnabled(PTDSettingsService::AreAnimationsRecommended()) {}

}  // namespace Plumtide::Services::Settings
