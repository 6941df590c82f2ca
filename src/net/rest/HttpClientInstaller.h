#pragma once

#include <cstdint>

#include "platform/container/Container.h"
#include "platform/network/Uri.h"

namespace CV::Framework::HttpClient {

namespace Rest {
class IRestProxy;
}  // namespace Rest

/// Binds the web client as the game uses it, behind the rate limiter. Each feature binds its own proxies.
void InstallWebClient(Container& container, std::int32_t gameId, const Uri& host);

/// A ready-made installer of the web client without the rate limiter. The container must have an IRestConfig.
class HttpClientInstaller {
 public:
  template <class... Proxies>
  static void InstallBindings(Container& container, std::int32_t gameId) {
    InstallServices(container, gameId);
    (container.Bind<Proxies>().template Only<Rest::IRestProxy, IInitializable, IDisposable>().NonLazy(), ...);
  }

 private:
  static void InstallServices(Container& container, std::int32_t gameId);
};

}  // namespace CV::Framework::HttpClient
