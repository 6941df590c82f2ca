// A server that starts again listens where it did, so that the games that knew it find it.

#include <gmock/gmock.h>

#include "platform/storage/Files.h"
#include "server/core/KeptPorts.h"
#include "server/core/LocalServer.h"
#include "server/transport/WebListener.h"
#include "support/DataFolder.h"
#include "support/stage/Headless.h"

namespace Testing {
namespace {

using namespace Plumtide::Server;
using namespace CV;

struct Ports : testing::Test {
  /// As the program starts it, without an option for its ports.
  Settings Started() const {
    // The ports stay at 0, which means none chosen, so that Reuse may fill them in.
    Settings settings{.DataFolder = Paths::Data() / "server"};
    KeptPorts::Reuse(settings);
    return settings;
  }

  DataFolder data;
  Headless headless;
};

TEST_F(Ports, ARestartedServerListensOnTheLastStartsPortsUnlessTheyAreTakenOrNamed) {
  int web = 0;
  int socket = 0;
  {
    // Nothing has been kept yet, so the server picks its own ports and reports them. The block
    // ends to close it and free them for the next start.
    const Settings first = Started();
    EXPECT_EQ(first.Port, 0);
    EXPECT_EQ(first.SocketPort, 0);
    const LocalServer server(first);
    web = server.WebPort();
    socket = server.SocketPort();
    KeptPorts::Keep(first.DataFolder, web, socket);
  }
  {
    const LocalServer server(Started());
    EXPECT_EQ(server.WebPort(), web);
    EXPECT_EQ(server.SocketPort(), socket);
  }

  {
    // Each port is judged by itself: the web port is kept while the occupied one falls back to 0.
    const WebListener squatter(socket, std::nullopt);
    const Settings taken = Started();
    EXPECT_EQ(taken.Port, web);
    EXPECT_EQ(taken.SocketPort, 0) << "taken";
  }
  Settings named{.DataFolder = Paths::Data() / "server", .SocketPort = socket + 1};
  KeptPorts::Reuse(named);
  EXPECT_EQ(named.SocketPort, socket + 1);

  // Text that is no JSON, a port given as a string, and a number above 65535 all count as nothing
  // kept.
  for (const char* kept : {"not json", R"({"web": "80", "socket": 70000})"}) {
    Files::Write(Paths::Data() / "server" / "ports.json", kept);
    const Settings broken = Started();
    EXPECT_EQ(broken.Port, 0) << kept;
    EXPECT_EQ(broken.SocketPort, 0) << kept;
  }
}

}  // namespace
}  // namespace Testing
