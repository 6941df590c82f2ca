/*
 * Keeps the settings as live properties that others read through const accessors and
 * PTDSettingsService alone changes. Two plain records mirror them for storage, one with the four
 * general settings and one with the animation flag, and an Init overload for each copies a loaded
 * record into the properties. Until then the initial values apply.
 */
#pragma once

#include <string>

#include "framework/settings/ISettingsServiceModel.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reflection/Describe.h"

namespace CV::Framework::Settings {

struct SettingsServiceData {
  static constexpr std::string_view StoredName = "CV.Framework.Settings.SettingsServiceData";
  bool MusicActive = true;
  bool SoundActive = true;
  bool NotificationsActive = true;
  std::string LanguageCode;
  DESCRIBE(SettingsServiceData, (), (MusicActive, SoundActive, NotificationsActive, LanguageCode))
};

}  // namespace CV::Framework::Settings

namespace Plumtide::Services::Settings {

struct PTDSettingsServiceData {
  static constexpr std::string_view StoredName = "Plumtide.Services.Settings.PTDSettingsServiceData";
  // Not what a player without a record gets: there the model's constructor decides by memory.
  bool AreAnimationsEnabled = true;
  DESCRIBE(PTDSettingsServiceData, (), (AreAnimationsEnabled))
};

using CV::Framework::Settings::ISettingsServiceModel;

class IPTDSettingsServiceModel : public ISettingsServiceModel {
 public:
  DESCRIBE_BASES(IPTDSettingsServiceModel, ISettingsServiceModel)
  /// Whether the people and the scenery of the hub move.
  virtual const ReactiveProperty<bool>& AreAnimationsEnabled() const = 0;
};

class PTDSettingsServiceModel final : public IPTDSettingsServiceModel {
 public:
  DESCRIBE_BASES(PTDSettingsServiceModel, IPTDSettingsServiceModel)

  PTDSettingsServiceModel();

  // Hands out the property itself, so a reader can also follow later changes.
  const ReactiveProperty<bool>& MusicActive() const override { return _musicActive; }
  const ReactiveProperty<bool>& SoundActive() const override { return _soundActive; }
  const ReactiveProperty<bool>& NotificationsActive() const override { return _notificationsActive; }
  const ReactiveProperty<std::string>& LanguageCode() const override { return _languageCode; }
  const ReactiveProperty<bool>& AreAnimationsEnabled() const override { return _areAnimationsEnabled; }

 private:
  // Lets the service assign the private properties and call Init; anyone else has to go through
  // the service.
  friend class PTDSettingsService;

  void Init(const CV::Framework::Settings::SettingsServiceData& data);
  void Init(const PTDSettingsServiceData& data) { _areAnimationsEnabled = data.AreAnimationsEnabled; }

  ReactiveProperty<bool> _musicActive{true};
  ReactiveProperty<bool> _soundActive{true};
  ReactiveProperty<bool> _notificationsActive{true};
  // Empty until a record or SetLanguageCode fills it.
  ReactiveProperty<std::string> _languageCode;
  ReactiveProperty<bool> _areAnimationsEnabled;
};

}  // namespace Plumtide::Services::Settings
