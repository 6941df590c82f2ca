#pragma once

#include <string>

#include "framework/core/Namespaces.h"
#include "platform/reflection/Describe.h"

namespace CV::Framework::Core {

/// The names of the scenes that the framework's own screens lead to.
class ISceneNamesConfig {
 public:
  virtual ~ISceneNamesConfig() = default;

  virtual std::string Splash() const = 0;
  virtual std::string Preloading() const = 0;
  virtual std::string Login() const = 0;
  /// Where a player arrives after signing in.
  virtual std::string Game() const = 0;
};

}  // namespace CV::Framework::Core
