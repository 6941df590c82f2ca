#pragma once

#include "framework/config/user/ObjectUserConfig.h"
#include "platform/container/Container.h"

namespace Testing {

/// Binds the player's records of these types as the project does, for a test that installs their feature alone. They
/// are made at the start: a record hears only the values that arrive after it was made.
template <class... Data>
void BindPlayerRecords(Platform::Container& container) {
  (container.Bind<CV::Framework::UserConfig::ObjectBased::Config::ObjectUserConfig<Data>>().NonLazy(), ...);
}

}  // namespace Testing
