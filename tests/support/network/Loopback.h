#pragma once

#include "platform/network/Tls.h"

namespace Testing::Loopback {

/// Nobody listens here. It lies below the ports that the system hands out, so no test beside this one can take it.
inline constexpr int ClosedPort = 1;

/// A certificate for the loopback address that this process trusts.
inline const Platform::Tls::Identity& TrustedIdentity() {
  static const auto identity = [] {
    auto made = Platform::Tls::Identity::ForLoopback();
    Platform::Tls::Trust(made.Certificate);
    return made;
  }();
  return identity;
}

}  // namespace Testing::Loopback
