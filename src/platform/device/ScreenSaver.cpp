/*
 * Asks the session over D-Bus to hold off its screen saver, and withdraws the request on
 * destruction. The constructor keeps the cookie from the reply, and the destructor sends it back.
 * Without a cookie there is nothing to withdraw, so a missing service or a refusal is logged and
 * otherwise harmless to the caller.
 */
#include "platform/device/ScreenSaver.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

#include "platform/core/EngineLog.h"

namespace Platform {
namespace {

const QString Service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString ObjectPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString Interface = QStringLiteral("org.freedesktop.ScreenSaver");
/// At the start and the end of the game, which must not wait for a session that does not answer.
constexpr int CallTimeoutMs = 1000;

}  // namespace

struct ScreenSaverInhibition::Bus {
  QDBusConnection Connection;
  QString Name;
};

ScreenSaverInhibition::ScreenSaverInhibition(const std::string& application, const std::string& reason,
                                             const std::optional<std::string>& busAddress) {
  // An empty name marks the shared session bus, which the destructor must leave connected for its
  // other users.
  const QString name = busAddress ? QStringLiteral("plumtide-screen-saver") : QString();
  _bus = std::make_unique<Bus>(
      Bus{.Connection = busAddress ? QDBusConnection::connectToBus(QString::fromStdString(*busAddress), name)
                                   : QDBusConnection::sessionBus(),
          .Name = name});
  QDBusConnection& bus = _bus->Connection;
  // Returning here leaves _cookie empty but _bus set, which the destructor relies on.
  if (!bus.isConnected() || bus.interface() == nullptr || !bus.interface()->isServiceRegistered(Service)) {
    EngineLog::Info("The session has no screen saver to hold off");
    return;
  }
  QDBusMessage inhibit = QDBusMessage::createMethodCall(Service, ObjectPath, Interface, QStringLiteral("Inhibit"));
  inhibit << QString::fromStdString(application) << QString::fromStdString(reason);
  const QDBusReply<std::uint32_t> cookie = bus.call(inhibit, QDBus::Block, CallTimeoutMs);
  // A timeout, an error reply and a reply of another type all end up here.
  if (!cookie.isValid()) {
    EngineLog::Warning("The screen saver would not be held off: " + cookie.error().message().toStdString());
    return;
  }
  _cookie = cookie.value();
}

ScreenSaverInhibition::~ScreenSaverInhibition() {
  if (_cookie) {
    QDBusMessage release = QDBusMessage::createMethodCall(Service, ObjectPath, Interface, QStringLiteral("UnInhibit"));
    release << *_cookie;
    // The release has to go out on the connection that made the request, before that connection is
    // closed below.
    _bus->Connection.call(release, QDBus::Block, CallTimeoutMs);
  }
  if (!_bus->Name.isEmpty()) QDBusConnection::disconnectFromBus(_bus->Name);
}

}  // namespace Platform
