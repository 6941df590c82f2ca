/*
 * Loads templates through the resource manager and instantiates them under a parent, as a plain
 * node or as an injected component. Both ways check the parent after the load, since it may be
 * destroyed during the wait.
 */
#include "framework/assets/ComponentFactory.h"

#include "framework/core/logging/CVLog.h"
#include "platform/container/Container.h"

namespace CV::Framework::AssetsManager {

Task<Ref<Node>> ComponentFactory::Create(std::string prefabPath, Ref<Node> parent) {
  const Template prefab = co_await _resourceManager->LoadAssetAsync<Template>(std::move(prefabPath));
  CancelIfDestroyed(parent);
  co_return prefab.Instantiate(parent);
}

Task<Ref<Object>> ComponentFactory::CreateComponent(std::string prefabPath, Ref<Node> parent, TypeId type,
                                                    Object* (*pick)(Node&)) {
  const Template prefab = co_await _resourceManager->LoadAssetAsync<Component>(prefabPath);
  CancelIfDestroyed(parent);
  if (prefab) {
    const Ref<Node> node = prefab.Instantiate(parent);
    if (Object* component = pick(*node)) {
      DiContainer->InjectInto(*component);
      co_return component;
    }
    // An instance without the wanted component must not stay in the scene; the case then shares
    // the error line of a missing template.
    node->Destroy();
  }
  CVLog::LogError(Logger::LogType::Error, "ComponentFactory:  resource is null, path: {0}, {1}", prefabPath,
                  type.Name());
  co_return nullptr;
}

}  // namespace CV::Framework::AssetsManager
