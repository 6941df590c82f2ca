/*
 * Receives the server's game modes, converts each with GetGameModeFromDto and sends them on as one
 * GameModesSync. The handler keeps no modes itself, and it works only once BindGameModeHandlers
 * has installed it in a container.
 */
#include "game/modes/messages/GameModeHandlers.h"

#include "game/modes/messages/GameModeConversion.h"
#include "game/modes/messages/GameModesSync.h"
#include "net/handlers/HandlerInstaller.h"
#include "protocol/Conversions.h"
#include "ui/bag/IInventoryService.h"

using CV::Framework::PlatformNetClient::Handlers::PlatformSyncHandler;
using CV::Framework::PlatformNetClient::Mappers::HandlerInstaller;
using Plumtide::PlatformClient::Handlers::Sync::Lobby::Domain::GameModeData;
using Plumtide::PlatformClient::Messages::Sync::Lobby::GameModesSync;

namespace Plumtide::PlatformClient::Handlers::Sync::Lobby {
namespace {

namespace PlumtideProtocol = Nio::PlumtideProtocol;

class GameModesSyncHandler final
    : public PlatformSyncHandler<GameModesSync, Nio::SGameModes, PlumtideProtocol::S_GAME_MODES> {
  void Handle(const Nio::SGameModes& message) override {
    const auto convert = [this](const Nio::SGameModes::GameMode& mode) {
      // Each message makes new records rather than changing earlier ones, so whoever still holds
      // an old record, such as a running round, keeps its rules unchanged.
      return std::make_shared<GameModeData>(GetGameModeFromDto(mode, *_inventoryService));
    };
    // The modes are required, but the prize pools stay optional: if the message has none, the sync
    // has none.
    Send({.GameModes = Nio::ConvertAll(Nio::Required(message.modes, "modes"), convert),
          .PrizePoolConfigs = message.prizePoolConfigs});
  }

  Inject<IInventoryService> _inventoryService;
};

}  // namespace
}  // namespace Plumtide::PlatformClient::Handlers::Sync::Lobby

namespace Plumtide::Services::GameModes {

void BindGameModeHandlers(Container& container) {
  HandlerInstaller::InstallBindings<PlatformClient::Handlers::Sync::Lobby::GameModesSyncHandler>(container);
}

}  // namespace Plumtide::Services::GameModes
