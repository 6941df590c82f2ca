/*
 * Lets the holder of a scene handle finish or cancel its load without knowing the loader, which
 * both calls are passed on to.
 */
#include "engine/scenes/IPTDSceneLoader.h"

namespace Plumtide::Engine {

PTDScene::PTDScene(IPTDSceneLoader& sceneLoader, Scene& content, SceneBindings bindings)
    : SceneName(content.Name()), Content(&content), Bindings(std::move(bindings)), _sceneLoader(&sceneLoader) {}

Task<> PTDScene::FinishLoad(bool seamless, Callback<bool()> waitUntilPredicate, CancellationToken token) {
  // The handle must already be owned by a shared_ptr, or shared_from_this throws.
  return _sceneLoader->FinishLoad(shared_from_this(), seamless, std::move(waitUntilPredicate), std::move(token));
}

Task<> PTDScene::CancelLoad() { return _sceneLoader->CancelLoad(shared_from_this()); }

Task<> InstantlyFinishLoad(Task<std::shared_ptr<PTDScene>> load, bool seamless, Callback<bool()> waitUntilPredicate) {
  // A load that gives null ends here without an activation.
  if (const auto scene = co_await load) co_await scene->FinishLoad(seamless, std::move(waitUntilPredicate));
}

}  // namespace Plumtide::Engine
