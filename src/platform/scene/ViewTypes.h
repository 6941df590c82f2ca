#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/Component.h"

namespace Platform {

/// The view classes that templates can name. Each feature registers its own in one table.
namespace ViewTypes {

using Factory = std::shared_ptr<Component> (*)();

void Add(TypeId type, Factory factory);

template <class... Views>
void Register() {
  (Add(TypeId::Of<Views>(), []() -> std::shared_ptr<Component> { return Make<Views>(); }), ...);
}

bool IsRegistered(std::string_view className);

/// The name is the class's own or, to tell namesakes apart, has as many of its namespaces as that takes:
/// "Clubhouse::DialogView". Throws unless exactly one class fits.
std::shared_ptr<Component> Create(std::string_view name);

}  // namespace ViewTypes
}  // namespace Platform
