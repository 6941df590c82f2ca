#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QThread>
#include <mutex>

#include <gmock/gmock.h>

#include "platform/device/ScreenSaver.h"
#include "support/LogWatch.h"
#include "support/stage/Headless.h"

namespace Testing {
namespace {

using namespace Platform;

/// The desktop's screen saver service, on a thread of its own so that it can answer the calls that block the test's.
class FakeScreenSaver final : public QDBusVirtualObject {
 public:
  QString introspect(const QString&) const override { return {}; }

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    const std::scoped_lock lock(Mutex);
    QStringList call{message.member()};
    for (const QVariant& argument : message.arguments()) call << argument.toString();
    Calls.push_back(call.join(' ').toStdString());
    // The 42 is the cookie that the caller has to hand back in UnInhibit. It is unsigned because
    // the D-Bus interface declares it so.
    connection.send(message.member() == "Inhibit" ? message.createReply(QVariant::fromValue(42U))
                                                  : message.createReply());
    return true;
  }

  std::vector<std::string> Seen() {
    // Returns a copy made under the lock, so the test can compare it while further calls arrive.
    const std::scoped_lock lock(Mutex);
    return Calls;
  }

  std::mutex Mutex;
  std::vector<std::string> Calls;
};

/// A bus of the test's own, as the session's would be.
class ScreenSaverTest : public testing::Test {
 protected:
  ScreenSaverTest() {
    daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
    // The address stays empty if the daemon is missing or silent for 5 s. The tests assert on it,
    // since a fatal assertion cannot be used in a constructor.
    if (daemon.waitForReadyRead(5000)) address = daemon.readLine().trimmed().toStdString();
  }

  ~ScreenSaverTest() override {
    // The thread runs only if the service was offered. It has to be finished before the members
    // go, because destroying a running QThread aborts the program.
    if (thread.isRunning()) {
      QDBusConnection::disconnectFromBus("fake-screen-saver");
      thread.quit();
      thread.wait();
    }
    daemon.kill();
    daemon.waitForFinished();
  }

  void OfferTheService() {
    // Moved before the service is registered, so that no call can reach it on the test's own
    // thread, which blocks while it waits for the answer.
    service.moveToThread(&thread);
    thread.start();
    QDBusConnection bus = QDBusConnection::connectToBus(QString::fromStdString(address), "fake-screen-saver");
    ASSERT_TRUE(bus.registerService("org.freedesktop.ScreenSaver"));
    ASSERT_TRUE(bus.registerVirtualObject("/org/freedesktop/ScreenSaver", &service));
  }

  Headless headless;
  QProcess daemon;
  std::string address;
  QThread thread;
  FakeScreenSaver service;
};

TEST_F(ScreenSaverTest, IsHeldOffWhileTheGameRunsAndLetGoAtItsEnd) {
  ASSERT_FALSE(address.empty()) << "dbus-daemon did not start";
  OfferTheService();
  {
    const ScreenSaverInhibition awake("Plumtide", "A round is being played", address);
    EXPECT_TRUE(awake.IsHeld());
    EXPECT_THAT(service.Seen(), testing::ElementsAre("Inhibit Plumtide A round is being played"));
  }
  // The end of the scope gave back the cookie 42 from the first reply.
  EXPECT_THAT(service.Seen(), testing::ElementsAre(testing::_, "UnInhibit 42"));
}

TEST_F(ScreenSaverTest, ASessionWithoutTheServiceOrWithoutABusAsksNothing) {
  ASSERT_FALSE(address.empty()) << "dbus-daemon did not start";
  EXPECT_FALSE(ScreenSaverInhibition("Plumtide", "A round is being played", address).IsHeld());
  // Here even the bus is missing, while the line above finds a bus without the service. Both end
  // in the same way: not held, one message each and no exception.
  EXPECT_FALSE(ScreenSaverInhibition("Plumtide", "A round is being played", "unix:path=/nonexistent/bus").IsHeld());
  EXPECT_GE(CountLogged("The session has no screen saver to hold off"), 2);
}

}  // namespace
}  // namespace Testing
