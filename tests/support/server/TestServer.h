#pragma once

#include <optional>

#include "server/core/Faults.h"
#include "server/core/LocalServer.h"
#include "server/core/Store.h"
#include "support/Frames.h"

namespace Testing {

/// The local server in the test's own process, on its stepped clock, over TLS. It needs a DataFolder and Headless.
class TestServer {
 public:
  explicit TestServer(bool skipTutorial = true);

  Plumtide::Server::LocalServer* operator->() { return &_server.value(); }
  Plumtide::Server::Faults& Faults() { return _server->Get<Plumtide::Server::Faults>(); }
  const Plumtide::Server::Account& AccountOf(int userId) const;

  /// Ends it without a word to anybody, as if it were killed.
  void Stop() { _server.reset(); }
  /// Starts it again, with the same accounts and the same addresses.
  void Start();
  /// Starts it again with the same accounts and web API, and its game socket on another port.
  void StartOnAnotherSocket();

 private:
  Plumtide::Server::Settings _settings;
  std::optional<Plumtide::Server::LocalServer> _server;
};

}  // namespace Testing
