#pragma once

#include <optional>

#include "platform/core/Lifetime.h"
#include "platform/storage/Paths.h"

namespace Testing {

/// Starts Qt without a display. For as long as this lives, each stepped frame first waits until Qt has delivered its
/// events, and until sockets, web calls and their threads are at rest (see platform/network/Traffic.h).
class Headless {
 public:
  Headless();

  /// Starts Qt without a display, once for the process; a later call changes nothing. With a folder, Qt keeps the
  /// templates that it compiles there and loads them from there, as the game does; without, it compiles each afresh.
  static void Start(const std::optional<Platform::Path>& compiledTemplates = std::nullopt);

  /// The same wait without a frame. Fails the test if the network never comes to rest.
  static void Settle();

 private:
  Platform::Scope _scope;
};

}  // namespace Testing
