/*
 * Gives the animations switch its first value, which is on only above 1024 megabytes of system
 * memory.
 */
#include "profile/animationsettings/SettingsServiceModel.h"

#include "profile/animationsettings/SettingsService.h"

namespace Plumtide::Services::Settings {

PTDSettingsServiceModel::PTDSettingsServiceModel()
    : _areAnimationsEnabled(PTDSettingsService::AreAnimationsRecommended()) {}

}  // namespace Plumtide::Services::Settings
