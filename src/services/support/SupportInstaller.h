#pragma once

#include "platform/container/Container.h"

namespace CV::Framework::Support {

/// The support service as it comes, without a log of its own to send until one is registered, and the screenshots of
/// its bug reports; both made at the start. The game installs its own service instead (`PtdSupportInstaller`).
struct SupportInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace CV::Framework::Support
