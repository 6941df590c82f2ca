/*
 * Loads the connection settings before it binds anything, and throws if the asset is missing, so a
 * container never gets the routine host or the socket factory from here without the settings that
 * go with them.
 */
#include "net/client/PlatformNetInstaller.h"

#include "net/client/NetworkRoutineManager.h"
#include "net/connection/WebSocketFactory.h"
#include "platform/container/Container.h"
#include "platform/json/ConfigAsset.h"

using CV::Framework::PlatformNetClient::Extras::WebSocketFactory;

namespace CV::Framework::PlatformNetClient {

void Installer::PlatformNetInstaller::InstallBindings(Container& container) {
  auto config = LoadConfigAsset<Nio::NetworkConfig>(Nio::NetworkConfig::AssetAddress);
  if (!config) throw std::runtime_error(fmt::format("There is no {}", Nio::NetworkConfig::AssetAddress));
  container.BindInstance(std::move(config));
  container.Bind<NetworkRoutineManager>().NonLazy();
  container.Bind<WebSocketFactory>().NonLazy();
}

}  // namespace CV::Framework::PlatformNetClient
