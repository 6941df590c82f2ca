#include "game/lobby/messages/LobbyHandlers.h"

#include "game/lobby/messages/LobbyNotifies.h"
#include "game/lobby/messages/LobbySyncs.h"
#include "net/handlers/HandlerInstaller.h"
#include "protocol/Conversions.h"
#include "protocol/common/PlayerCommands.h"

namespace Plumtide::Services::Lobby {
namespace {

namespace Protocol = Nio::Protocol;
namespace PlumtideProtocol = Nio::PlumtideProtocol;

class EnterToLobbySyncHandler final
    : public PlatformSyncHandler<EnterToLobbySync, Nio::SEnterLobby, PlumtideProtocol::S_ENTER_LOBBY> {
  void Handle(const Nio::SEnterLobby& message) override {
    Send({.GameModeId = message.gameModeId,
          .CardTypes = Nio::CastAll<CardType>(message.cardTypes),
          .PowerUpIds = message.powerUps,
          .Prize = message.prize,
          .TeamMembers = message.teamMembers});
  }
};

class CardPackBoughtSyncHandler final
    : public PlatformSyncHandler<CardPackBoughtSync, Nio::SBuyCardPack, PlumtideProtocol::S_BUY_CARD_PACK> {
  void Handle(const Nio::SBuyCardPack& message) override {
    Send({.Status = static_cast<CardPackBoughtStatus>(message.statusCode),
          .CardType = Nio::CastAll<CardType>(Nio::OrEmpty(message.cardTypes))});
  }
};

class RerollPowerUpsSyncHandler final
    : public PlatformSyncHandler<RerollPowerUpsSync, Nio::SPowerUpRoll, PlumtideProtocol::S_POWER_UP_ROLL> {
  void Handle(const Nio::SPowerUpRoll& message) override {
    Send({.PowerUpIds = Nio::CastAll<int>(message.powerUps),
          .Status = static_cast<RerollPowerUpsStatus>(message.statusCode)});
  }
};

class PrizePoolUpdateSyncHandler final
    : public PlatformSyncHandler<PrizePoolUpdateSync, Nio::SPrizePool, PlumtideProtocol::S_PRIZE_POOL> {
  void Handle(const Nio::SPrizePool& message) override {
    Send({.PackToItemMap = message.rewards, .UpdateTime = message.updateTime});
  }
};

class GameAboutToStartSyncHandler final
    : public PlatformSyncHandler<GameAboutToStartSync, Nio::Msg::ByteM, Protocol::S_GAME_IS_ABOUT_TO_START> {
  void Handle(const Nio::Msg::ByteM& message) override { Send({.Timer = message.value}); }
};

class UpdatePlayerGameSyncHandler final
    : public PlatformSyncHandler<UpdatePlayerGameSync, Nio::SUpdatePlayerGame, Protocol::S_UPDATE_PLAYER_GAME> {
  void Handle(const Nio::SUpdatePlayerGame& message) override {
    Send({.GameId = message.gameId, .UserId = message.uid});
  }
};

class EnterToLobbyNotifyHandler final
    : public PlatformNotifyHandler<EnterToLobbyNotify, Nio::CEnterLobby, PlumtideProtocol::C_ENTER_LOBBY> {
  void Handle(const EnterToLobbyNotify& notify) override {
    const auto message = GetMessage();
    message->inviterId = notify.Inviter;
    Send(message);
  }
};

class LeaveLobbyNotifyHandler final
    : public PlatformNotifyHandler<LeaveLobbyNotify, Nio::CLeftLobby, PlumtideProtocol::C_LEFT_LOBBY> {
  void Handle(const LeaveLobbyNotify& notify) override {
    const auto message = GetMessage();
    message->teamOwnerId = notify.Inviter;
    Send(message);
  }
};

class EnterCardsSelectionNotifyHandler final
    : public PlatformNotifyHandler<EnterCardsSelectionNotify, Nio::CEnterCardSelection,
                                   PlumtideProtocol::C_ENTER_CARD_SELECTION> {
  void Handle(const EnterCardsSelectionNotify& notify) override {
    const auto message = GetMessage();
    message->packId = notify.CardPackId;
    Send(message);
  }
};

class CardPackBoughtNotifyHandler final
    : public PlatformNotifyHandler<CardPackBoughtNotify, Nio::CBuyCardPack, PlumtideProtocol::C_BUY_CARD_PACK> {
  void Handle(const CardPackBoughtNotify& notify) override {
    const auto message = GetMessage();
    message->gameModeId = notify.GameModeId;
    message->cardPackId = static_cast<std::int8_t>(notify.CardPackId);
    message->cardsCount = static_cast<std::int8_t>(notify.CardAmount);
    Send(message);
  }
};

using EnterPackSelectionNotifyHandler =
    EmptyNotifyHandler<EnterPackSelectionNotify, PlumtideProtocol::C_ENTER_PACK_SELECTION>;

using RerollPowerUpsNotifyHandler = EmptyNotifyHandler<RerollPowerUpsNotify, PlumtideProtocol::C_POWER_UP_ROLL>;

using MatchmakingRefusedSyncHandler = EmptySyncHandler<MatchmakingRefusedSync, Protocol::S_YOU_CANNOT_START_GAME>;

using EnterMatchmakingNotifyHandler = EmptyNotifyHandler<EnterMatchmakingNotify, Protocol::C_START_GAME>;

using LeaveMatchmakingNotifyHandler = EmptyNotifyHandler<LeaveMatchmakingNotify, Protocol::C_UNQUEUE>;

}  // namespace

void BindLobbyHandlers(Container& container) {
  BindHandlers<EnterToLobbySyncHandler, CardPackBoughtSyncHandler, RerollPowerUpsSyncHandler,
               PrizePoolUpdateSyncHandler, GameAboutToStartSyncHandler, UpdatePlayerGameSyncHandler,
               EnterToLobbyNotifyHandler, LeaveLobbyNotifyHandler, EnterCardsSelectionNotifyHandler,
               CardPackBoughtNotifyHandler, EnterPackSelectionNotifyHandler, RerollPowerUpsNotifyHandler,
               EnterMatchmakingNotifyHandler, LeaveMatchmakingNotifyHandler, MatchmakingRefusedSyncHandler>(container);
}

}  // namespace Plumtide::Services::Lobby
