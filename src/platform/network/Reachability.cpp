/*
 * Judges the device's connection by going through its network interfaces. Links that are down,
 * lack an address or are loopback do not count.
 */
#include "platform/network/Reachability.h"

#include <QNetworkInterface>

namespace Platform {

NetworkReachability InternetReachability() {
  auto best = NetworkReachability::NotReachable;
  for (const QNetworkInterface& link : QNetworkInterface::allInterfaces()) {
    const bool usable = link.flags().testFlag(QNetworkInterface::IsRunning) && !link.addressEntries().isEmpty();
    if (!usable || link.flags().testFlag(QNetworkInterface::IsLoopBack)) continue;
    const bool isModem = link.type() == QNetworkInterface::Ppp || link.name().startsWith("ww");
    // A link that is no modem ends the search; a modem is only remembered, since a better link may
    // follow.
    if (!isModem) return NetworkReachability::ReachableViaLocalAreaNetwork;
    best = NetworkReachability::ReachableViaCarrierDataNetwork;
  }
  return best;
}

}  // namespace Platform
