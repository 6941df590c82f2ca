/*
 * Shows a bubble through a blocking D-Bus call to the session's notification service, unless an
 * installed callback takes its place. Show asks that callback first and hands back its answer, so
 * the bus is left alone while one is set.
 */
#include "platform/device/DesktopNotifier.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QVariantMap>

namespace Platform::DesktopNotifier {
namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");

Callback<bool(const std::string&, const std::string&)>& Interceptor() {
  static Callback<bool(const std::string&, const std::string&)> interceptor;
  return interceptor;
}

/// The service reads the body as markup, and the texts come from the game's content and from other players.
QString Escaped(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

}  // namespace

bool Show(const std::string& title, const std::string& text) {
  if (Interceptor()) return Interceptor()(title, text);
  QDBusConnection bus = QDBusConnection::sessionBus();
  // This asks who is on the bus now, so a service that is merely startable on demand counts as
  // absent.
  if (!bus.isConnected() || bus.interface() == nullptr || !bus.interface()->isServiceRegistered(Service)) return false;
  QDBusMessage call = QDBusMessage::createMethodCall(Service, QStringLiteral("/org/freedesktop/Notifications"), Service,
                                                     QStringLiteral("Notify"));
  // The integer types are part of the D-Bus signature: 0U replaces no earlier bubble, and -1
  // leaves the duration to the service.
  call << QStringLiteral("Plumtide") << 0U << QStringLiteral("plumtide") << QString::fromStdString(title)
       << Escaped(text) << QStringList() << QVariantMap() << -1;
  // An error or two seconds of silence yields another message type, hence false.
  return bus.call(call, QDBus::Block, 2000).type() == QDBusMessage::ReplyMessage;
}

void Intercept(Callback<bool(const std::string&, const std::string&)> notifier) { Interceptor() = std::move(notifier); }

}  // namespace Platform::DesktopNotifier
