#pragma once

#include "platform/core/Namespaces.h"

namespace Platform {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// The best kind of link that the device has now. It sends nothing, so it cannot tell whether a host would answer,
/// and a server on this machine can be reached without any link.
NetworkReachability InternetReachability();

}  // namespace Platform
