#pragma once

#include "platform/core/Lifetime.h"

namespace Testing {

/// Starts Qt without a display, and lets it deliver its events before each stepped frame for as long as this lives.
class Headless {
 public:
  Headless();

 private:
  Platform::Scope _scope;
};

}  // namespace Testing
