/*
 * Ties the lobby's messages to the structures and message constants of the network protocol, then
 * installs the resulting handlers in a container. Each copying handler names a message, a
 * structure, a constant and the field pairs to copy. The source comes first in every pair: syncs
 * copy from structure to message, notifies from message to structure. Messages without content use
 * the empty handlers, which need only the message and its constant. The aliases sit in unnamed
 * namespaces and are used by BindLobbyHandlers, the one function that other code calls.
 */
#include "game/lobby/messages/LobbyHandlers.h"

#include "game/lobby/messages/LobbyNotifies.h"
#include "game/lobby/messages/LobbySyncs.h"
#include "net/handlers/CopyHandler.h"
#include "net/handlers/HandlerInstaller.h"
#include "protocol/common/PlayerCommands.h"

using CV::Framework::PlatformNetClient::Handlers::Copy;
using CV::Framework::PlatformNetClient::Handlers::CopyNotifyHandler;
using CV::Framework::PlatformNetClient::Handlers::CopySyncHandler;
using CV::Framework::PlatformNetClient::Handlers::EmptyNotifyHandler;
using CV::Framework::PlatformNetClient::Handlers::EmptySyncHandler;
using CV::Framework::PlatformNetClient::Mappers::HandlerInstaller;

namespace Plumtide::PlatformClient::Handlers::Sync::Lobby {
namespace {

namespace Protocol = Nio::Protocol;
namespace PlumtideProtocol = Nio::PlumtideProtocol;
using Messages::Sync::Lobby::CardPackBoughtSync;
using Messages::Sync::Lobby::EnterToLobbySync;
using Messages::Sync::Lobby::GameAboutToStartSync;
using Messages::Sync::Lobby::MatchmakingRefusedSync;
using Messages::Sync::Lobby::PrizePoolUpdateSync;
using Messages::Sync::Lobby::RerollPowerUpsSync;
using Messages::Sync::Lobby::UpdatePlayerGameSync;

using EnterToLobbySyncHandler = CopySyncHandler<EnterToLobbySync, Nio::SEnterLobby, PlumtideProtocol::S_ENTER_LOBBY,
                                                Copy<&Nio::SEnterLobby::gameModeId, &EnterToLobbySync::GameModeId>,
                                                Copy<&Nio::SEnterLobby::cardTypes, &EnterToLobbySync::CardTypes>,
                                                Copy<&Nio::SEnterLobby::powerUps, &EnterToLobbySync::PowerUpIds>,
                                                Copy<&Nio::SEnterLobby::prize, &EnterToLobbySync::Prize>,
                                                Copy<&Nio::SEnterLobby::teamMembers, &EnterToLobbySync::TeamMembers>>;

using CardPackBoughtSyncHandler =
    CopySyncHandler<CardPackBoughtSync, Nio::SBuyCardPack, PlumtideProtocol::S_BUY_CARD_PACK,
                    Copy<&Nio::SBuyCardPack::statusCode, &CardPackBoughtSync::Status>,
                    Copy<&Nio::SBuyCardPack::cardTypes, &CardPackBoughtSync::CardType>>;

using RerollPowerUpsSyncHandler =
    CopySyncHandler<RerollPowerUpsSync, Nio::SPowerUpRoll, PlumtideProtocol::S_POWER_UP_ROLL,
                    Copy<&Nio::SPowerUpRoll::powerUps, &RerollPowerUpsSync::PowerUpIds>,
                    Copy<&Nio::SPowerUpRoll::statusCode, &RerollPowerUpsSync::Status>>;

using PrizePoolUpdateSyncHandler =
    CopySyncHandler<PrizePoolUpdateSync, Nio::SPrizePool, PlumtideProtocol::S_PRIZE_POOL,
                    Copy<&Nio::SPrizePool::rewards, &PrizePoolUpdateSync::PackToItemMap>,
                    Copy<&Nio::SPrizePool::updateTime, &PrizePoolUpdateSync::UpdateTime>>;

using GameAboutToStartSyncHandler =
    CopySyncHandler<GameAboutToStartSync, Nio::Msg::ByteM, Protocol::S_GAME_IS_ABOUT_TO_START,
                    Copy<&Nio::Msg::ByteM::value, &GameAboutToStartSync::Timer>>;

using UpdatePlayerGameSyncHandler =
    CopySyncHandler<UpdatePlayerGameSync, Nio::SUpdatePlayerGame, Protocol::S_UPDATE_PLAYER_GAME,
                    Copy<&Nio::SUpdatePlayerGame::gameId, &UpdatePlayerGameSync::GameId>,
                    Copy<&Nio::SUpdatePlayerGame::uid, &UpdatePlayerGameSync::UserId>>;

using MatchmakingRefusedSyncHandler = EmptySyncHandler<MatchmakingRefusedSync, Protocol::S_YOU_CANNOT_START_GAME>;

}  // namespace
}  // namespace Plumtide::PlatformClient::Handlers::Sync::Lobby

namespace Plumtide::PlatformClient::Handlers::Notify::Lobby {
namespace {

namespace Protocol = Nio::Protocol;
namespace PlumtideProtocol = Nio::PlumtideProtocol;
using Messages::Notify::Lobby::CardPackBoughtNotify;
using Messages::Notify::Lobby::EnterCardsSelectionNotify;
using Messages::Notify::Lobby::EnterMatchmakingNotify;
using Messages::Notify::Lobby::EnterPackSelectionNotify;
using Messages::Notify::Lobby::EnterToLobbyNotify;
using Messages::Notify::Lobby::LeaveLobbyNotify;
using Messages::Notify::Lobby::LeaveMatchmakingNotify;
using Messages::Notify::Lobby::RerollPowerUpsNotify;

using EnterToLobbyNotifyHandler =
    CopyNotifyHandler<EnterToLobbyNotify, Nio::CEnterLobby, PlumtideProtocol::C_ENTER_LOBBY,
                      Copy<&EnterToLobbyNotify::Inviter, &Nio::CEnterLobby::inviterId>>;

using LeaveLobbyNotifyHandler = CopyNotifyHandler<LeaveLobbyNotify, Nio::CLeftLobby, PlumtideProtocol::C_LEFT_LOBBY,
                                                  Copy<&LeaveLobbyNotify::Inviter, &Nio::CLeftLobby::teamOwnerId>>;

using EnterCardsSelectionNotifyHandler =
    CopyNotifyHandler<EnterCardsSelectionNotify, Nio::CEnterCardSelection, PlumtideProtocol::C_ENTER_CARD_SELECTION,
                      Copy<&EnterCardsSelectionNotify::CardPackId, &Nio::CEnterCardSelection::packId>>;

using CardPackBoughtNotifyHandler =
    CopyNotifyHandler<CardPackBoughtNotify, Nio::CBuyCardPack, PlumtideProtocol::C_BUY_CARD_PACK,
                      Copy<&CardPackBoughtNotify::GameModeId, &Nio::CBuyCardPack::gameModeId>,
                      Copy<&CardPackBoughtNotify::CardPackId, &Nio::CBuyCardPack::cardPackId>,
                      Copy<&CardPackBoughtNotify::CardAmount, &Nio::CBuyCardPack::cardsCount>>;

using EnterPackSelectionNotifyHandler =
    EmptyNotifyHandler<EnterPackSelectionNotify, PlumtideProtocol::C_ENTER_PACK_SELECTION>;

using RerollPowerUpsNotifyHandler = EmptyNotifyHandler<RerollPowerUpsNotify, PlumtideProtocol::C_POWER_UP_ROLL>;

using EnterMatchmakingNotifyHandler = EmptyNotifyHandler<EnterMatchmakingNotify, Protocol::C_START_GAME>;

using LeaveMatchmakingNotifyHandler = EmptyNotifyHandler<LeaveMatchmakingNotify, Protocol::C_UNQUEUE>;

}  // namespace
}  // namespace Plumtide::PlatformClient::Handlers::Notify::Lobby

namespace Plumtide::Services::Lobby {

// Call this on the container that serves the lobby, since declaring a handler alias installs
// nothing by itself. It covers seven syncs and eight notifies, which are all the handlers declared
// above; a new one has to be added to the list as well as declared. GameModesSync and
// PlayerCountChangedSync are not among them, although LobbyService depends on both: Enter does not
// finish until a GameModesSync has come, so these bindings alone are not enough for a visit.
void BindLobbyHandlers(Container& container) {
  namespace Sync = PlatformClient::Handlers::Sync::Lobby;
  namespace Notify = PlatformClient::Handlers::Notify::Lobby;
  // A purchase shows how the pairs work together. BuyCards with pack 2 and 4 cards fills
  // CardPackBoughtNotify, whose handler writes cardPackId 2 and cardsCount 4 into CBuyCardPack.
  // The reply SBuyCardPack comes back as CardPackBoughtSync, with statusCode in Status and
  // cardTypes in CardType, and OnCardsBought hands both to the caller. A pair left out of a
  // handler would not be copied, and the service would then decide on a field that was never
  // filled, such as CardTypes, whose presence tells Enter to restore a visit.
  HandlerInstaller::InstallBindings<
      Sync::EnterToLobbySyncHandler, Sync::CardPackBoughtSyncHandler, Sync::RerollPowerUpsSyncHandler,
      Sync::PrizePoolUpdateSyncHandler, Sync::GameAboutToStartSyncHandler, Sync::UpdatePlayerGameSyncHandler,
      Sync::MatchmakingRefusedSyncHandler, Notify::EnterToLobbyNotifyHandler, Notify::LeaveLobbyNotifyHandler,
      Notify::EnterCardsSelectionNotifyHandler, Notify::CardPackBoughtNotifyHandler,
      Notify::EnterPackSelectionNotifyHandler, Notify::RerollPowerUpsNotifyHandler,
      Notify::EnterMatchmakingNotifyHandler, Notify::LeaveMatchmakingNotifyHandler>(container);
}

}  // namespace Plumtide::Services::Lobby
