#include "accounts/legacy/LoginModel.h"

#include <stdexcept>

#include "platform/json/ConfigAsset.h"

namespace CV::Framework::Login::Manager {

LoginConfig LoginConfig::Load(std::string_view address) {
  const std::optional<Json> asset = ReadConfigAsset(address);
  if (!asset) throw std::runtime_error(fmt::format("There is no {}", address));
  const Json& json = *asset;
  return {.Server = json["_server"].AsText(),
          .Port = FromJson<int>(json["_port"]),
          .Timeout = FromJson<float>(json["_timeout"]),
          .MessageClientVersion = json["_messageClientVersion"].AsText(),
          .GameId = FromJson<int>(json["_gameId"]),
          .MessageInGamePublishInfo = json["_messageInGamePublishInfo"].AsText()};
}

}  // namespace CV::Framework::Login::Manager
