/*
 * Sets up localization for a container in two steps. Labels are hooked up at once; the configs,
 * the shared manager and the two language listeners are bound a frame later, after which the
 * manager is initialized if need be and the container is started.
 */
#include "engine/localization/LocalizationInstaller.h"

#include "framework/config/localization/ChangeLanguageSubscriber.h"
#include "framework/config/localization/LocalDataProvider.h"
#include "framework/config/localization/LocalizationLanguageChangedNotifyService.h"
#include "framework/config/localization/LocalizedText.h"
#include "framework/settings/ISettingsServiceModel.h"
#include "platform/container/Container.h"
#include "platform/json/ConfigAsset.h"

using CV::Framework::Localization::Core::ChangeLanguageSubscriber;
using CV::Framework::Localization::Core::ILocalizationManager;
using CV::Framework::Localization::Core::LocalizationManager;
using CV::Framework::Localization::Core::LocalizeLabels;
using CV::Framework::Localization::Core::NamedArgsStringFormatter;
using CV::Framework::Localization::Core::PlatformClient::LocalizationLanguageChangedNotifyService;
using CV::Framework::Localization::Local::LocalDataProvider;
using CV::Framework::Localization::Local::LocalizationConfig;
using CV::Framework::Settings::ISettingsServiceModel;
using CV::Framework::SettingsWindow::Samples::LanguageNameConfig;

namespace Plumtide::Services::Localization {

void LocalizationInstaller::InstallBindings(Container& container) {
  LocalizeLabels(&container);
  // Passes a shared pointer to this installer, since the rest runs after this method has returned
  // and still reads the settings service from it.
  Install(Share(this), &container);
}

Task<> LocalizationInstaller::Install(std::shared_ptr<LocalizationInstaller> self, Ref<Container> container) {
  co_await NextFrame();
  // The container may have been destroyed during the frame of waiting.
  if (!container) co_return;
  const auto config = LoadConfigAsset<LocalizationConfig>(ConfigPath);
  // Checked before the first binding, so a missing config leaves none of the bindings below half
  // made.
  if (!config) throw std::runtime_error(fmt::format("There is no {}", ConfigPath));

  const std::shared_ptr<ILocalizationManager>& manager = LocalizationManager::Instance();
  container->BindInstance(config);
  container->BindInstance(LoadConfigAsset<LanguageNameConfig>(LanguageNameConfigPath));
  container->BindInstance(manager);
  // In this order, so that the server is not told of the language that the game starts in.
  container->Bind<ChangeLanguageSubscriber>().NonLazy();
  container->Bind<LocalizationLanguageChangedNotifyService>().NonLazy();

  // The manager is a shared instance that can outlive this container. If an earlier install has
  // initialized it, it keeps its data and language, and the saved language code is not read again.
  if (!manager->Initialized()) {
    manager->Initialize(
        std::make_shared<LocalDataProvider>(std::make_shared<NamedArgsStringFormatter>("{{{0}}}"), config),
        *self->_settingsServiceModel->LanguageCode());
  }
  // Comes last, when the late bindings are in place and the manager is initialized.
  container->Start();
}

}  // namespace Plumtide::Services::Localization
