#pragma once

#include "framework/core/Namespaces.h"
#include "platform/container/Container.h"

namespace CV::Framework::Core {

/// For code outside a scene that needs one of the scene's services.
struct CurrentContainer {
  /// The container of the scene whose installer ran last. Every scene installer stores its own here first.
  static inline Ref<Container> DiContainer;
};

}  // namespace CV::Framework::Core
