#pragma once

#include <string>

#include "framework/core/Namespaces.h"
#include "platform/reactive/ReactiveProperty.h"

namespace CV::Framework::Settings {

/// The player's settings on this device, for others to observe. They are changed through the settings service.
class ISettingsServiceModel {
 public:
  virtual ~ISettingsServiceModel() = default;
  virtual const ReactiveProperty<bool>& MusicActive() const = 0;
  virtual const ReactiveProperty<bool>& SoundActive() const = 0;
  /// Whether the system allows notifications, as last seen.
  virtual const ReactiveProperty<bool>& NotificationsActive() const = 0;
  virtual const ReactiveProperty<std::string>& LanguageCode() const = 0;
};

}  // namespace CV::Framework::Settings
