#pragma once

#include <stdexcept>
#include <string_view>

#include "framework/core/Namespaces.h"
#include "platform/assets/Template.h"
#include "platform/container/Inject.h"
#include "platform/core/TypeId.h"

namespace CV::Framework::Core {

/// Something that had to be there, such as a template or one of its components, is not.
struct NullReferenceException : std::logic_error {
  using std::logic_error::logic_error;
};

/// The component of that type on a node made from a template, or else the first below it; for `Node`, the node itself.
template <class T>
Ref<T> ComponentOf(Node& node) {
  if constexpr (std::same_as<T, Node>) {
    return &node;
  } else {
    return node.GetComponentInChildren<T>();
  }
}

}  // namespace CV::Framework::Core

namespace CV::Framework::Core::Factories {

class IFactory {
 public:
  virtual ~IFactory() = default;
};

}  // namespace CV::Framework::Core::Factories

namespace CV::Framework::Core {

/// The base of the factories that make nodes from templates and inject them from the factory's own container.
class Factory : public Object, public Factories::IFactory {
 public:
  DESCRIBE_BASES(Factory, Factories::IFactory)

 protected:
  /// T is a component of the template, on its root or below it, or `Node`. Without a parent the node goes to the active
  /// scene.
  template <class T>
  Ref<T> CreateObject(std::string_view path, Ref<Node> parent = {}) {
    return CreateObject<T>(LoadTemplate(path), std::move(parent));
  }

  template <class T>
  Ref<T> CreateObject(const Template& prefab, Ref<Node> parent = {}) {
    const Ref<Node> node = Clone(prefab, std::move(parent));
    const Ref<T> component = ComponentOf<T>(*node);
    InjectOrDiscard(*node, component.Get(), TypeId::Of<T>());
    return component;
  }

  Inject<Container> DiContainer;

 private:
  static Template LoadTemplate(std::string_view path);
  static Ref<Node> Clone(const Template& prefab, Ref<Node> parent);
  void InjectOrDiscard(Node& node, Object* component, TypeId type);
};

}  // namespace CV::Framework::Core
