/*
 * Declares the scene loader and the state that one load passes through. The container calls
 * Initialize, which starts loading the overlay; the public calls then move a scene handle from
 * next to current, and the private tasks do the steps that may throw.
 */
#pragma once

#include <vector>

#include "engine/scenes/IPTDSceneLoader.h"

namespace CV::Framework::AssetsManager {
class IResourceManager;
}

namespace Plumtide::Scenes::Generic::UI {
class SceneTransitionController;
}

namespace Plumtide::Engine {

class PTDSceneLoader final : public Object, public IPTDSceneLoader, public IInitializable {
 public:
  DESCRIBE_BASES(PTDSceneLoader, IPTDSceneLoader)

  void Initialize() override { _overlayLoad = LoadOverlay(); }

  bool SceneLoading() const override { return _sceneLoading; }
  bool LoadInProgress() const override { return _loadInProgress; }
  std::string CurrentSceneName() const override { return _currentScene ? _currentScene->SceneName : ""; }

  Task<std::shared_ptr<PTDScene>> GetScene(std::string sceneName, CancellationToken token, bool seamless,
                                           Installer extraBindings, ContainerMode containerMode,
                                           Installer extraBindingsLate) override;
  Task<> FinishLoad(std::shared_ptr<PTDScene> scene, bool seamless, Callback<bool()> waitUntilPredicate,
                    CancellationToken token) override;
  Task<> CancelLoad(std::shared_ptr<PTDScene> scene) override;

 private:
  Task<> LoadOverlay();
  Task<> ActivateSceneTransition();
  void EndSceneTransition();

  Container* ParentContainer(ContainerMode mode) const;
  // May throw midway; FinishLoad clears the flags before it lets the error out.
  Task<> SwitchTo(std::shared_ptr<PTDScene> scene, bool seamless, Callback<bool()> waitUntilPredicate,
                  CancellationToken token);
  Task<> ReturnFrom(std::shared_ptr<PTDScene> scene);
  Task<> ActivateScene(std::shared_ptr<PTDScene> scene);
  Task<> UnloadScenes(std::vector<Ref<Scene>> scenes);

  Inject<CV::Framework::AssetsManager::IResourceManager> _resourceManager;
  Inject<Container> _container;

  std::shared_ptr<PTDScene> _currentScene;
  // Set once GetScene has prepared the scene; null again after its activation or after the return
  // to the previous one.
  std::shared_ptr<PTDScene> _nextScene;
  /// The one that was current when the load began.
  std::shared_ptr<PTDScene> _previousScene;
  // Started once and awaited before each covered switch, so that an early switch waits for the
  // overlay.
  Task<> _overlayLoad;
  Ref<Scenes::Generic::UI::SceneTransitionController> _sceneTransitionController;
  bool _loadInProgress = false;
  // ActivateScene sets and clears this; FinishLoad and CancelLoad clear it as well, in case the
  // activation threw.
  bool _sceneLoading = false;
};

}  // namespace Plumtide::Engine
