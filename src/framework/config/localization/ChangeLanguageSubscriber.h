#pragma once

#include "framework/core/Namespaces.h"
#include "platform/container/Inject.h"
#include "platform/container/Lifecycle.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Object.h"

namespace CV::Framework::Settings {
class ISettingsServiceModel;
}

namespace CV::Framework::Localization::Core {

/// Switches the texts to the language of the settings: to the one that they hold when it starts, and to every one
/// chosen after.
class ChangeLanguageSubscriber final : public Object, public IInitializable, public IDisposable {
 public:
  void Initialize() override;
  void Dispose() override { _disposable.Renew(); }

 private:
  Scope _disposable{this};
  Inject<Settings::ISettingsServiceModel> _settingsServiceModel;
};

}  // namespace CV::Framework::Localization::Core
