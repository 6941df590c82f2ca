#pragma once

#include <concepts>

#include "framework/core/Namespaces.h"
#include "platform/json/Json.h"
#include "platform/scene/Component.h"

namespace CV::Framework::Core::JsonConverters {

/// Writes a node or a component as a text that names it, or as null once it is gone. It cannot be read back.
struct ComponentJsonConverter {
  template <class T>
  static constexpr bool CanConvert = std::same_as<T, Node> || std::derived_from<T, Component>;

  static Json WriteJson(const Ref<Node>& node) { return node ? Json(node->Name()) : Json(); }

  template <std::derived_from<Component> T>
  static Json WriteJson(const Ref<T>& component) {
    if (!component) return {};
    return fmt::format("{} ({})", component->GetNode().Name(), TypeId::Of<T>().Name());
  }
};

}  // namespace CV::Framework::Core::JsonConverters
