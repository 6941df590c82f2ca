/*
 * Registers the two managers with the container; network handlers are bound separately, by the
 * Bind functions that the header declares beside the installer.
 */
#include "clubhouse/customization/CustomizationInstaller.h"

#include "clubhouse/customization/CustomizationManager.h"
#include "clubhouse/customization/InventoryManager.h"
#include "platform/container/Container.h"

namespace CV::Framework::Customization {

void CustomizationInstaller::InstallBindings(Container& container) {
  container.Bind<InventoryManager>();
  container.Bind<CustomizationManager>();
}

}  // namespace CV::Framework::Customization
