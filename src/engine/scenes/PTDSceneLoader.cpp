/*
 * Prepares a scene, switches to it and unloads the others, or goes back to the scene before.
 * GetScene remembers the current scene and prepares the next; the caller then ends the load with
 * FinishLoad, which works through SwitchTo, or with CancelLoad, which works through ReturnFrom.
 * Both activate first and unload afterwards. _previousScene stays set until the old scenes are
 * gone, so that a switch that failed can still be undone.
 */
#include "engine/scenes/PTDSceneLoader.h"

#include "engine/core/DynamicInjection.h"
#include "engine/scenes/SceneTransitionController.h"
#include "framework/assets/IResourceManager.h"
#include "framework/core/CurrentContainer.h"
#include "framework/core/logging/PTDLogType.h"
#include "framework/core/windows/IWindowManager.h"

using Plumtide::Scenes::Generic::UI::SceneTransitionController;

namespace Plumtide::Engine {
namespace {

constexpr auto TransitionControllerPath = "Generic/SceneTransition.prefab";

// Needs the scene's container, so it runs before Unload. A std::exception is logged and goes no
// further, so that it cannot keep the scene from being unloaded.
void CloseWindowsOf(const Scene& scene) {
  if (scene.GetContainer() == nullptr) return;
  try {
    if (const auto windows = scene.GetContainer()->TryResolve<IWindowManager>()) {
      windows->CloseWindows(/*includingDeferred=*/false);
    }
  } catch (const std::exception& error) {
    CVLog::LogError(PTDLogType::SceneLoader, error.what());
  }
}

}  // namespace

Task<> PTDSceneLoader::LoadOverlay() {
  _sceneTransitionController = co_await _resourceManager->InstantiateAsync<SceneTransitionController>(
      TransitionControllerPath, Scene::Project()->Root());
}

Task<> PTDSceneLoader::ActivateSceneTransition() {
  // The overlay may still be loading at the first switch; without this wait the controller could
  // be null below.
  co_await _overlayLoad;
  co_await _sceneTransitionController->StartTransition();
}

void PTDSceneLoader::EndSceneTransition() {
  if (_sceneTransitionController) _sceneTransitionController->EndTransition();
}

// Null stands for the project's container. For a loader that lives in that container, Child gives
// null just as None does, and Sibling throws; GetScene then lifts the overlay and clears its flag
// before it rethrows.
Container* PTDSceneLoader::ParentContainer(ContainerMode mode) const {
  const bool isInScene = _container.Get() != Core::DynamicInjection::GetProjectContainer();
  if (mode == ContainerMode::Sibling) {
    if (!isInScene) throw std::logic_error("The project's container can have no sibling");
    return _container->Parent();
  }
  return mode == ContainerMode::Child && isInScene ? _container.Get() : nullptr;
}

Task<std::shared_ptr<PTDScene>> PTDSceneLoader::GetScene(std::string sceneName, CancellationToken token, bool seamless,
                                                         Installer extraBindings, ContainerMode containerMode,
                                                         Installer extraBindingsLate) {
  // Checked before any state changes, so that a refused call leaves the running load as it was.
  if (_loadInProgress) throw BusyException();
  CVLog::Log(PTDLogType::SceneLoader, "Get scene {0}", sceneName);
  _loadInProgress = true;
  _previousScene = _currentScene;

  try {
    if (!seamless) co_await ActivateSceneTransition();
    const SceneBindings bindings{ParentContainer(containerMode), extraBindings, extraBindingsLate};
    _nextScene = std::make_shared<PTDScene>(*this, *Scene::Prepare(sceneName), bindings);
  } catch (const std::exception&) {
    EndSceneTransition();
    _loadInProgress = false;
    throw;
  }

  const std::shared_ptr<PTDScene> scene = _nextScene;
  co_await NextFrame();
  // GetScene reads the token only here, so a cancellation while the overlay closes is noticed once
  // the scene is prepared.
  if (token.IsCancellationRequested()) {
    co_await CancelLoad(scene);
    throw OperationCanceledException();
  }
  co_return scene;
}

Task<> PTDSceneLoader::FinishLoad(std::shared_ptr<PTDScene> scene, bool seamless, Callback<bool()> waitUntilPredicate,
                                  CancellationToken token) {
  CVLog::Log(PTDLogType::SceneLoader, "Finish load {0} scene", scene->SceneName);
  if (scene != _nextScene) CVLog::LogError(PTDLogType::SceneLoader, "Incorrect scene param in FinishLoad");

  const Task<> switching = SwitchTo(scene, seamless, std::move(waitUntilPredicate), std::move(token));
  // Waits for the end without rethrowing, so that the flags are cleared after a failure too;
  // Result then passes the error on.
  co_await Completion{switching};
  _sceneLoading = false;
  _loadInProgress = false;
  switching.Result();
}

Task<> PTDSceneLoader::SwitchTo(std::shared_ptr<PTDScene> scene, bool seamless, Callback<bool()> waitUntilPredicate,
                                CancellationToken token) {
  // Listed before the first wait, so that a scene added during the switch is not unloaded with the
  // old ones.
  std::vector<Ref<Scene>> others = Scene::All();
  std::erase(others, Scene::Project());
  std::erase(others, scene->Content);

  // Returns without a second animation if GetScene has already started the overlay.
  if (!seamless) co_await ActivateSceneTransition();
  token.ThrowIfCancellationRequested();
  co_await ActivateScene(scene);
  _currentScene = scene;
  _nextScene = nullptr;

  // A predicate whose owner is gone has nobody to wait for.
  if (waitUntilPredicate) co_await WaitUntil([&] { return !waitUntilPredicate || waitUntilPredicate(); }, token);
  co_await UnloadScenes(std::move(others));
  _previousScene = nullptr;
  if (!seamless) EndSceneTransition();
}

Task<> PTDSceneLoader::CancelLoad(std::shared_ptr<PTDScene> scene) {
  CVLog::Log(PTDLogType::SceneLoader, "Cancel load {0} scene", scene->SceneName);
  // A FinishLoad that failed has already cleared this, so it is set again to keep GetScene out
  // during the way back.
  _loadInProgress = true;

  const Task<> returning = ReturnFrom(scene);
  co_await Completion{returning};
  EndSceneTransition();
  _sceneLoading = false;
  _loadInProgress = false;
  returning.Result();
}

Task<> PTDSceneLoader::ReturnFrom(std::shared_ptr<PTDScene> scene) {
  if (!scene->Content) co_return CVLog::LogError(PTDLogType::SceneLoader, "Cannot find scene");
  if (!_previousScene) co_return CVLog::LogError(PTDLogType::SceneLoader, "Previous scene is null");

  co_await ActivateScene(_previousScene);
  _currentScene = _previousScene;
  _nextScene = nullptr;
  CurrentContainer::DiContainer = Core::DynamicInjection::GetSceneContainer();
  co_await UnloadScenes(std::vector(1, scene->Content));
}

Task<> PTDSceneLoader::ActivateScene(std::shared_ptr<PTDScene> scene) {
  _sceneLoading = true;
  co_await NextFrame();
  if (scene->Content) {
    scene->Content->Activate(scene->Bindings);
    scene->Content->MakeActive();
  } else {
    CVLog::LogError(PTDLogType::SceneLoader, "Cannot find scene");
  }
  _sceneLoading = false;
}

Task<> PTDSceneLoader::UnloadScenes(std::vector<Ref<Scene>> scenes) {
  for (const Ref<Scene>& scene : scenes) {
    // The reference turns null once its scene is gone, which is also what ends the wait below.
    if (!scene) continue;
    CloseWindowsOf(*scene);
    scene->Unload();
    while (scene) co_await NextFrame();
  }
}

}  // namespace Plumtide::Engine
