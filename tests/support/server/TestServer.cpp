#include "support/server/TestServer.h"

#include "server/core/WebApi.h"
#include "support/network/Loopback.h"

namespace Testing {

using namespace Plumtide::Server;

TestServer::TestServer(bool skipTutorial)
    : _settings{.DataFolder = Paths::Data() / "server",
                .Identity = Loopback::TrustedIdentity(),
                .SkipTutorial = skipTutorial,
                .InviteToRegister = false} {
  Start();
}

void TestServer::Start() {
  _server.emplace(_settings);
  _settings.Port = _server->Get<WebApi>().Port();
  _settings.SocketPort = _server->SocketPort();
}

const Account& TestServer::AccountOf(int userId) const { return _server->Get<Store>().All().at(userId); }

}  // namespace Testing
