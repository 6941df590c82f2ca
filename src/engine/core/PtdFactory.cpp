/*
 * Turns an id or an asset reference into a live component: it makes the node, picks the wanted
 * component from it and injects that from the active scene's container. The typed templates of the
 * header all come down to the three untyped creation methods here, which differ in how they load
 * and in how they report failure. Sprites take a separate path without injection.
 */
#include "engine/core/PtdFactory.h"

#include "engine/core/DynamicInjection.h"
#include "engine/scenes/IPTDSceneLoader.h"
#include "framework/core/logging/PTDLogType.h"

namespace Plumtide::Engine::Core {

// Throws instead of returning null, so a creation that finishes while no scene container exists
// fails with an error, even in the methods that otherwise only log.
Container& PtdFactory::SceneContainer() {
  Container* container = DynamicInjection::GetSceneContainer();
  if (container == nullptr) throw ResolveError("The active scene has no container");
  return *container;
}

// Waits frame by frame until no scene is loading, so that the node is not made in the middle of a
// scene switch.
Task<Ref<Node>> PtdFactory::InstantiateAfterSceneLoad(std::string id, Ref<Node> parent) {
  while (_sceneLoader->SceneLoading()) co_await NextFrame();
  co_return co_await ResourceManager->InstantiateAsync<Node>(std::move(id), parent);
}

Task<Ref<Object>> PtdFactory::InstantiateByAddress(std::string id, Ref<Node> parent, Wanted wanted) {
  // The id is copied, not moved, because the error line below still needs it.
  const Ref<Node> node = co_await InstantiateAfterSceneLoad(id, parent);
  Object* component = node ? wanted.Pick(*node) : nullptr;
  if (component == nullptr) {
    CVLog::LogError(PTDLogType::Factory, "Cannot instantiate object {0}", id);
    co_return nullptr;
  }
  // The container is looked up only now, after the waits, since the active scene may have changed
  // since the call.
  SceneContainer().InjectInto(*component);
  co_return component;
}

Task<Ref<Object>> PtdFactory::InstantiateByReference(std::string address, Ref<Node> parent, Wanted wanted) {
  const Ref<Node> node = co_await InstantiateAfterSceneLoad(address, parent);
  if (!node) {
    CVLog::LogError(PTDLogType::Factory, "Cannot instantiate asset reference {0}", address);
    co_return nullptr;
  }
  Object* component = wanted.Pick(*node);
  if (component == nullptr) {
    CVLog::LogError(PTDLogType::Factory, "Failed instantiation, missing component {0} on asset reference: {1}",
                    wanted.Type.Name(), address);
    co_return nullptr;
  }
  SceneContainer().InjectInto(*component);
  co_return component;
}

Task<Ref<Object>> PtdFactory::LoadAndInstantiate(std::string id, Ref<Node> parent, Wanted wanted) {
  const Template prefab = co_await ResourceManager->LoadAssetAsync<Template>(id);
  if (!prefab) throw NullReferenceException("Failed to load asset with path: " + id);
  // The parent may have gone during the load. Its destruction cancels the creation here, which
  // leaves the next check for a parent that was never given.
  CancelIfDestroyed(parent);
  if (!parent) throw NullReferenceException("Could not instantiate object, parent could not be found");

  Object* component = wanted.Pick(*prefab.Instantiate(parent));
  if (component == nullptr) {
    throw NullReferenceException(fmt::format("Created asset with name {0} doesn't contain the component requested {1}",
                                             prefab.Name(), wanted.Type.Name()));
  }
  SceneContainer().InjectInto(*component);
  co_return component;
}

Task<Sprite> PtdFactory::LoadSprite(std::string path) {
  const SpriteList sprites = co_await ResourceManager->LoadAssetAsync<SpriteList>(std::move(path));
  if (!sprites.empty()) co_return sprites.front();
  CVLog::LogWarning(PTDLogType::Factory, "Error loading sprite: Sprite atlas is null");
  co_return Sprite();
}

Task<Sprite> PtdFactory::LoadSprite(const AssetReferenceSprite& reference) {
  Task<Sprite>& load = reference.Load;
  // A load that is running or has succeeded is shared by its callers. One that has ended in
  // failure is replaced, so asking again retries it.
  if (load.IsCompleted() && !load.IsCompletedSuccessfully()) load = FetchSprite(reference.Address);
  return load;
}

Task<Sprite> PtdFactory::FetchSprite(std::string address) {
  // The sprite is loaded by address only after the fetch of that asset has finished.
  co_await _assets->Fetch(address);
  co_return Sprite::Load(address);
}

}  // namespace Plumtide::Engine::Core
