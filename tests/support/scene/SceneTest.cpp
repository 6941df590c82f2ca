/*
 * Sets up what a scene test stands on. The constructor registers the views and scenes and hands
 * the test's container to the project scene; EnterScene starts the services in it and then
 * activates an empty scene, so a test's project services must be bound in between. Speak works on
 * the one localization manager that Instance() gives.
 */
#include "support/scene/SceneTest.h"

#include "composition/ComposeScenes.h"
#include "engine/EngineViews.h"
#include "engine/assets/PtdResourceManager.h"
#include "engine/scenes/PTDSceneLoader.h"
#include "framework/config/localization/LocalDataProvider.h"
#include "framework/config/localization/LocalizedText.h"
#include "framework/core/CurrentContainer.h"
#include "framework/core/windows/WindowSystemInstaller.h"

using CV::Framework::Localization::Local::LocalDataProvider;
using CV::Framework::Localization::Local::LocalizationConfig;

namespace Testing {

SceneTest::SceneTest() {
  Plumtide::Engine::RegisterEngineViews();
  // So that a scene which a test loads from its template holds what the game's would.
  Plumtide::Composition::ComposeScenes();
  Scene::Project()->SetContainer(Services);
  Services->Bind<BundledAssets>();
  Services->Bind<Plumtide::Engine::ResourceManager::PtdResourceManager>();
  Services->Bind<Plumtide::Engine::PTDSceneLoader>();
}

void SceneTest::Speak(std::string_view languageCode) {
  using namespace CV::Framework::Localization;
  using namespace CV::Framework::Localization::Core;
  ILocalizationManager& manager = *LocalizationManager::Instance();
  // The texts are loaded only while the manager is uninitialized; a later call skips this and goes
  // on to the binding, the labels and the language.
  if (!manager.Initialized()) {
    const auto config = LoadConfigAsset<LocalizationConfig>("Configs/Localization/LocalizationConfig");
    const auto formatter = std::make_shared<NamedArgsStringFormatter>("{{{0}}}");
    manager.Initialize(std::make_shared<LocalDataProvider>(formatter, config), languageCode);
  }
  // As the game's localization installer does, once the texts are there.
  if (!Services->Has<ILocalizationManager>()) Services->BindInstance(LocalizationManager::Instance());
  LocalizeLabels(&stage);
  manager.ChangeLanguage(languageCode);
}

Container& SceneTest::EnterScene(const std::function<void(Container&)>& install) {
  Services->Start();
  // The window system is bound before the test's own bindings. An empty `install` is skipped,
  // since calling an empty std::function throws.
  const auto installScene = [&](Container& container) {
    CurrentContainer::DiContainer = &container;
    WindowSystemInstaller::InstallBindings(container);
    if (install) install(container);
  };
  const Ref<Scene> scene = Scene::Prepare("Empty");
  scene->Activate({.Before = {&stage, installScene}});
  return *scene->GetContainer();
}

}  // namespace Testing
