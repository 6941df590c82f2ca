#pragma once

#include <string>

#include "engine/assets/AssetReference.h"
#include "framework/assets/IResourceManager.h"

namespace Plumtide::Engine {
class IPTDSceneLoader;
}  // namespace Plumtide::Engine

namespace Plumtide::Engine::Core {

/// The base of the game's factories. What it makes is injected from the container of the scene that is active when
/// it is finished. T is a component of the template, on its root or below it, or `Node`.
///
/// A creation is cancelled if its parent is destroyed meanwhile.
class PtdFactory : public Factory {
 public:
  DESCRIBE_BASES(PtdFactory, Factory)

  /// None, after an error line, if there is no such template or component.
  template <class T>
  Task<Ref<T>> InstantiateObject(std::string id, Ref<Node> parent = {}) {
    return As<T>(InstantiateByAddress(std::move(id), std::move(parent), Wanted::Of<T>()));
  }

  template <class T>
  Task<Ref<T>> InstantiateObject(const AssetReference& reference, Ref<Node> parent = {}) {
    return As<T>(InstantiateByReference(reference.Address, std::move(parent), Wanted::Of<T>()));
  }

  /// Throws if there is no such template or component, or no parent.
  template <class T>
  Task<Ref<T>> LoadAndInstantiateObject(std::string id, Ref<Node> parent) {
    return As<T>(LoadAndInstantiate(std::move(id), std::move(parent), Wanted::Of<T>()));
  }

  /// None, after a line in the log, if there is no such sprite.
  Task<Sprite> LoadSprite(std::string path);
  /// Throws if there is no such sprite.
  Task<Sprite> LoadSprite(const AssetReferenceSprite& reference);

 protected:
  static Container& SceneContainer();

  Inject<IResourceManager> ResourceManager;

 private:
  /// A component class, for the code that is not a template.
  struct Wanted {
    template <class T>
    static Wanted Of() {
      return {TypeId::Of<T>(), [](Node& node) -> Object* { return ComponentOf<T>(node).Get(); }};
    }

    TypeId Type;
    Object* (*Pick)(Node&) = nullptr;
  };

  template <class T>
  static Task<Ref<T>> As(Task<Ref<Object>> creation) {
    const Ref<Object> component = co_await creation;
    co_return static_cast<T*>(component.Get());
  }

  Task<Ref<Object>> InstantiateByAddress(std::string id, Ref<Node> parent, Wanted wanted);
  Task<Ref<Object>> InstantiateByReference(std::string address, Ref<Node> parent, Wanted wanted);
  Task<Ref<Object>> LoadAndInstantiate(std::string id, Ref<Node> parent, Wanted wanted);
  Task<Ref<Node>> InstantiateAfterSceneLoad(std::string id, Ref<Node> parent);
  Task<Sprite> FetchSprite(std::string address);

  Inject<IPTDSceneLoader> _sceneLoader;
  Inject<IAssetSystem> _assets;
};

}  // namespace Plumtide::Engine::Core
