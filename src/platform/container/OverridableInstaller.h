#pragma once

#include "platform/container/Container.h"

namespace Platform {

/// The base of an installer whose steps an installer of its own kind may replace. `TInstaller` is that installer
/// (the base's own default one where nothing is replaced): `InstallBindings` makes one and has it run its steps, in
/// the order that `Install` gives them.
template <class TInstaller>
class OverridableInstaller {
 public:
  virtual ~OverridableInstaller() = default;

  static void InstallBindings(Container& container) {
    TInstaller installer;
    static_cast<OverridableInstaller&>(installer).Install(container);
  }

 protected:
  virtual void Install(Container& container) = 0;
};

}  // namespace Platform
