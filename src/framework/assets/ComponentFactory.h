#pragma once

#include <string>

#include "framework/assets/IResourceManager.h"

namespace CV::Framework::AssetsManager {

/// Makes the entries of lists and the like from a template's address.
class IComponentFactory {
 public:
  virtual ~IComponentFactory() = default;

  /// The injected component of a new instance. None, after an error line, if there is no such template.
  template <class T>
  Task<Ref<T>> Create(std::string prefabPath, Ref<Node> parent = {}) {
    const auto pick = [](Node& node) -> Object* { return ComponentOf<T>(node).Get(); };
    const Ref<Object> component = co_await CreateComponent(std::move(prefabPath), parent, TypeId::Of<T>(), pick);
    co_return static_cast<T*>(component.Get());
  }

  /// Throws if there is no such template.
  virtual Task<Ref<Node>> Create(std::string prefabPath, Ref<Node> parent = {}) = 0;

 protected:
  virtual Task<Ref<Object>> CreateComponent(std::string prefabPath, Ref<Node> parent, TypeId type,
                                            Object* (*pick)(Node&)) = 0;
};

class ComponentFactory final : public Factory, public IComponentFactory {
 public:
  DESCRIBE_BASES(ComponentFactory, Factory, IComponentFactory)

  using IComponentFactory::Create;
  Task<Ref<Node>> Create(std::string prefabPath, Ref<Node> parent = {}) override;

 private:
  Task<Ref<Object>> CreateComponent(std::string prefabPath, Ref<Node> parent, TypeId type,
                                    Object* (*pick)(Node&)) override;

  Inject<IResourceManager> _resourceManager;
};

}  // namespace CV::Framework::AssetsManager
