#pragma once

// Qt's side of Tls.h, for the files that open sockets.

#include <QSslConfiguration>

#include "platform/network/Tls.h"

namespace Platform::Tls {

QSslConfiguration ClientConfiguration();
QSslConfiguration ServerConfiguration(const Identity& identity);

/// The waiting connections that a server takes. Qt counts those whose secure handshake is under way among them, takes
/// no new caller while the limit is reached, and not always again once they have gone; a server for one machine never
/// has this many, and takes those that wait at once, so only a handshake's time-out ends one that never finishes.
constexpr int MostWaitingConnections = 1 << 16;

}  // namespace Platform::Tls
