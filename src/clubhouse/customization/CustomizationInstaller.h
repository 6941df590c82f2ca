#pragma once

#include "framework/core/Namespaces.h"

namespace Platform {
class Container;
}

namespace CV::Framework::Customization {

/// Binds the inventory and customization managers with the handlers of their messages.
void InstallCustomization(Container& container);

void BindCustomizationHandlers(Container& container);
void BindInventoryHandlers(Container& container);

}  // namespace CV::Framework::Customization
