#pragma once

#include <memory>
#include <vector>

#include "platform/core/TypeId.h"

namespace Platform {

class Container;

/// Leads to a container while it exists, and to its nearest ancestor after that.
struct ContainerLink {
  Container* Nearest() const { return Target != nullptr || !Parent ? Target : Parent->Nearest(); }

  Container* Target = nullptr;
  std::shared_ptr<ContainerLink> Parent;
};

/// What the `Inject` members of one object share.
struct InjectionSite {
  std::shared_ptr<ContainerLink> Source;
  /// The class that was built, for bindings that go only into it.
  TypeId Consumer;
  /// Counts the injections, so that members notice a new one.
  int Generation = 0;
  std::vector<TypeId> Required;
};

}  // namespace Platform
