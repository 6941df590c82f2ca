#pragma once

// Qt's side of Tls.h, for the files that open sockets.

#include <QSslConfiguration>

#include "platform/network/Tls.h"

namespace Platform::Tls {

QSslConfiguration ClientConfiguration();
QSslConfiguration ServerConfiguration(const Identity& identity);

}  // namespace Platform::Tls
