#pragma once

#include "framework/core/Namespaces.h"

namespace Platform {
class Container;
}

namespace Plumtide::Services::Clubhouse {

/// The inventory, the section rewards, the utility items and the sections, in the order in which they must hear of a
/// login; and the pictures of club items.
void InstallClubhouseServices(Container& container);

}  // namespace Plumtide::Services::Clubhouse
