#include "accounts/login/ConnectionConfig.h"

#include <stdexcept>

#include "platform/core/Namespaces.h"
#include "platform/json/ConfigAsset.h"
#include "platform/text/Strings.h"

namespace CV::Framework::Login::Login2 {

std::shared_ptr<ConnectionConfig> ConnectionConfig::Load() {
  const auto asset = ReadConfigAsset(AssetAddress);
  if (!asset) throw std::runtime_error(fmt::format("The config asset {} is missing", AssetAddress));
  return std::make_shared<ConnectionConfig>(*asset);
}

ConnectionConfig::ConnectionConfig(const Json& asset) {
  FromJson(asset["_gameId"], _gameId);
  FromJson(asset["_inGameComPublishInfo"], _inGameComPublishInfo);
  FromJson(asset["_webApiEndpoint"], _webApiEndpoint);
  FromJson(asset["_overrideRoom"], _overrideRoom);
  FromJson(asset["_overriddenRoomPort"], _overriddenRoomPort);
  FromJson(asset["_overriddenRoomHost"], _overriddenRoomHost);
  FromJson(asset["_fastReconnectEnabled"], _fastReconnectEnabled);
  FromJson(asset["_autoFastReconnect"], _autoFastReconnect);
}

bool ConnectionConfig::IsSuggestedRoomHostOverridden() const {
  return IsSuggestedRoomOverridden() && !IsBlank(_overriddenRoomHost);
}

}  // namespace CV::Framework::Login::Login2
