/*
 * Turns a host name or a literal address into address text, blocking the calling thread during a
 * lookup.
 */
#include "platform/network/Resolver.h"

#include <QHostAddress>
#include <QHostInfo>
#include <stdexcept>

namespace Platform::Resolver {

std::optional<std::string> AddressOf(const std::string& host) {
  QString name = QString::fromStdString(host);
  // A bracketed IPv6 host such as `[::1]` becomes `::1`, which parses as a literal and needs no
  // lookup.
  if (name.startsWith('[') && name.endsWith(']')) name = name.sliced(1).chopped(1);
  if (const QHostAddress literal(name); !literal.isNull()) return literal.toString().toStdString();

  const QHostInfo answer = QHostInfo::fromName(name);
  if (answer.error() != QHostInfo::NoError) throw std::runtime_error(answer.errorString().toStdString());
  // IPv4 wins wherever it stands in the answer.
  for (const auto protocol : {QAbstractSocket::IPv4Protocol, QAbstractSocket::IPv6Protocol}) {
    for (const QHostAddress& address : answer.addresses()) {
      if (address.protocol() == protocol) return address.toString().toStdString();
    }
  }
  return std::nullopt;
}

}  // namespace Platform::Resolver
