/*
 * Loads and clones templates for the factory's creating methods, and throws at the first piece
 * that is absent.
 */
#include "framework/core/factories/Factory.h"

#include <fmt/format.h>

#include "platform/container/Container.h"

namespace CV::Framework::Core {

Template Factory::LoadTemplate(std::string_view path) {
  Template prefab = Template::Load(path);
  if (!prefab) throw NullReferenceException(fmt::format("Couldn't find {} object", path));
  return prefab;
}

Ref<Node> Factory::Clone(const Template& prefab, Ref<Node> parent) {
  if (!prefab) throw NullReferenceException("Prefab reference is null");
  return prefab.Instantiate(std::move(parent));
}

// The clone already exists when the component turns out absent, so it is destroyed before the
// throw, lest a useless node stay behind.
void Factory::InjectOrDiscard(Node& node, Object* component, TypeId type) {
  if (component == nullptr) {
    node.Destroy();
    throw NullReferenceException(fmt::format("Prefab has no {} component", type.Name()));
  }
  DiContainer->InjectInto(*component);
}

}  // namespace CV::Framework::Core
