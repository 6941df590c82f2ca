#include "support/server/TestServer.h"

#include "platform/network/Tls.h"
#include "server/core/WebApi.h"
#include "server/transport/WebListener.h"
#include "support/network/Loopback.h"

namespace Testing {

using namespace Plumtide::Server;

TestServer::TestServer(bool skipTutorial)
    : _settings{.DataFolder = Paths::Data() / "server",
                .Identity = Loopback::TrustedIdentity(),
                .SkipTutorial = skipTutorial,
                .InviteToRegister = false,
                .OfferPromotionsToNewcomers = false} {
  // Its players speak to nobody else, and reading the system's certificates costs each test process a good part of a
  // second under the sanitizers.
  Platform::Tls::LeaveOutSystemCertificates();
  Start();
}

void TestServer::Start() {
  _server.emplace(_settings);
  _settings.Port = _server->Get<WebApi>().Port();
  _settings.SocketPort = _server->SocketPort();
}

void TestServer::StartOnAnotherSocket() {
  const int old = _settings.SocketPort;
  _settings.SocketPort = 0;
  // Held meanwhile, so that the new one cannot be the same.
  const WebListener squatter(old, std::nullopt);
  Start();
}

const Account& TestServer::AccountOf(int userId) const { return _server->Get<Store>().All().at(userId); }

}  // namespace Testing
