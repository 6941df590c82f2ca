#pragma once

#include "framework/settings/ISettingsServiceModel.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reflection/Describe.h"

namespace Plumtide::Services::Settings {

using CV::Framework::Settings::ISettingsServiceModel;

class IPTDSettingsServiceModel : public virtual ISettingsServiceModel {
 public:
  DESCRIBE_BASES(IPTDSettingsServiceModel, ISettingsServiceModel)
  /// Whether the people and the scenery of the hub move.
  virtual const ReactiveProperty<bool>& AreAnimationsEnabled() const = 0;
};

}  // namespace Plumtide::Services::Settings
