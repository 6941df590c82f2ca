#pragma once

#include "framework/core/Namespaces.h"

namespace Platform {
class Container;
}

namespace CV::Framework::Customization {

/// Binds the inventory and customization managers, one of each for the whole process.
struct CustomizationInstaller {
  static void InstallBindings(Container& container);
};

void BindCustomizationHandlers(Container& container);
void BindInventoryHandlers(Container& container);

}  // namespace CV::Framework::Customization
