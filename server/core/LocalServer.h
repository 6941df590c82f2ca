#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/container/Container.h"
#include "server/core/Account.h"
#include "server/core/Settings.h"

namespace Plumtide::Server {

/// The game server and the web API, on the loopback address. It serves for as long as it exists and the frame loop
/// is stepped. Throws if it cannot start.
class LocalServer {
 public:
  explicit LocalServer(Settings settings);
  ~LocalServer();

  std::string WebUrl() const;
  int WebPort() const;
  int SocketPort() const;
  /// From which a client builds the socket's address.
  std::string SocketTemplate() const;

  // For tests.
  template <class T>
  T& Get() const {
    return *_modules->Resolve<T>();
  }
  /// Changes an account, as a request would.
  void Change(int userId, const std::function<void(Account&)>& change) const;

 private:
  std::shared_ptr<Container> _modules;
};

}  // namespace Plumtide::Server
