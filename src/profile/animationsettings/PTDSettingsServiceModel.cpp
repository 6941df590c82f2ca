/*
 * Starts the animations switch from the device's memory, until PTDSettingsService loads a stored
 * choice over it.
 */
#include "profile/animationsettings/PTDSettingsServiceModel.h"

#include "profile/animationsettings/PTDSettingsService.h"

namespace Plumtide::Services::Settings {

PTDSettingsServiceModel::PTDSettingsServiceModel()
    : _areAnimationsEnabled(PTDSettingsService::AreAnimationsRecommended()) {}

}  // namespace Plumtide::Services::Settings
