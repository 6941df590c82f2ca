#include "game/round/messages/RoundHandlers.h"

#include "game/round/domain/CardGeometry.h"
#include "game/round/messages/RoundNotifies.h"
#include "game/round/messages/RoundSyncs.h"
#include "net/handlers/HandlerInstaller.h"
#include "platform/text/Numbers.h"
#include "protocol/Conversions.h"
#include "protocol/common/TableCommands.h"
#include "protocol/game/LobbyMessages.h"
#include "protocol/game/RoundMessages.h"
#include "ui/currency/CurrencyType.h"

namespace Plumtide::Services::Game {
namespace {

namespace Protocol = Nio::Protocol;
namespace PlumtideProtocol = Nio::PlumtideProtocol;

using Nio::Required;
using Scenes::Game::GamePattern;

std::vector<GamePattern> GetGamePatterns(const Nio::List<Nio::SPatternMsg::Pattern>& patterns) {
  return Nio::ConvertAll(Nio::OrEmpty(patterns), [](const Nio::SPatternMsg::Pattern& pattern) {
    return GamePattern{.Name = pattern.name.value_or(""),
                       .OccurredCellIndexes = Scenes::Game::ConvertBitMaskToIndexes(pattern.cellMask),
                       .PatternMask = pattern.cellMask,
                       .Points = pattern.points};
  });
}

CardData GetCard(const Nio::SNewRound::Card& card, std::int8_t type) {
  const auto& collectibles = Required(card.collectibles, "a card's collectibles");
  return {.Numbers = Nio::CastAll<int>(Required(card.data, "a card's numbers")),
          .DaubStates = Nio::CastAll<Scenes::Game::DaubState>(Required(card.cells, "a card's cells")),
          .Collectibles = {collectibles.begin(), collectibles.end()},
          .CardType = static_cast<Lobby::CardType>(type),
          .IsLocked = card.locked};
}

std::vector<CardData> GetCards(const Nio::SNewRound& round) {
  const auto& cards = Nio::OrEmpty(round.cards);
  const auto& types = Nio::OrEmpty(round.cardTypes);
  if (round.cardCount < 0 || round.cardCount > std::ssize(cards) || round.cardCount > std::ssize(types)) {
    throw std::invalid_argument(fmt::format("The round lacks some of its {} cards", round.cardCount));
  }
  std::vector<CardData> converted;
  for (int i = 0; i < round.cardCount; ++i) converted.push_back(GetCard(cards[i], types[i]));
  return converted;
}

BingoRankDto GetWinner(const Nio::SNewRound::Winner& winner) {
  return {.PlayerName = winner.name.value_or(""), .BingoRank = winner.rank, .IsNpc = winner.npc};
}

/// The id and amount of the one reward that a power-up has given.
std::pair<int, int> GetPowerUpReward(const Nio::SPowerUpReward& message) {
  if (message.rewardId > 0) return {message.rewardId, message.rewardAmount};
  if (message.energy > 0) return {static_cast<int>(CurrencyType::Energy), message.energy};
  return {message.currencyType, message.currencyAmount};
}

std::optional<GameReward> GetReward(const std::optional<Nio::SPlumtideRoundResult::ExclusiveReward>& reward) {
  if (!reward) return std::nullopt;
  return GameReward{.Exp = reward->exp,
                    .Coins = reward->coins,
                    .Gems = reward->gems,
                    .Energy = reward->energy,
                    .GameItemId = reward->gameItemId,
                    .Collectibles = reward->collectibles};
}

class GameLoadedSyncHandler final : public PlatformSyncHandler<GameLoadedSync, Nio::SNewRound, Protocol::S_NEW_ROUND> {
  void Handle(const Nio::SNewRound& message) override {
    Send({.GameModeId = message.gameModeId,
          .CardPackConfigId = message.cardPackConfigId,
          .Cards = GetCards(message),
          .PlayerCount = message.players,
          .PowerUpEnergy = message.powerUpEnergy,
          .PowerUpIndex = message.currentPowerUp,
          .PowerUpIds = message.powerUps,
          .Balls = Nio::CastAll<int>(message.balls),
          .BingoStartAmount = message.maxBingos,
          .RoundStartCooldown = message.roundStartCooldown,
          .AlreadyCollectedCollectibles = message.collectibles,
          .Winners = Nio::ConvertAll(message.winners, GetWinner)});
  }
};

class RollNewBallSyncHandler final : public PlatformSyncHandler<RollNewBallSync, Nio::SBall, PlumtideProtocol::S_BALL> {
  void Handle(const Nio::SBall& message) override { Send({.BallValue = message.ball}); }
};

class CellDaubedSyncHandler final : public PlatformSyncHandler<CellDaubedSync, Nio::SDaub, PlumtideProtocol::S_DAUB> {
  void Handle(const Nio::SDaub& message) override {
    Send({.CardId = message.cardId,
          .CellIndex = message.index,
          .Status = static_cast<DaubedStatus>(message.status),
          .PowerUpEnergy = message.energy,
          .IsFromPowerUp = message.powerUp});
  }
};

class OwnBingoCalledSyncHandler final
    : public PlatformSyncHandler<OwnBingoCalledSync, Nio::SBingo, PlumtideProtocol::S_BINGO> {
  void Handle(const Nio::SBingo& message) override {
    Send({.Status = static_cast<BingoStatus>(message.status),
          .CardId = message.cardId,
          .BingoRank = message.bingoRank,
          .PowerUpEnergy = message.energy,
          .Patterns = GetGamePatterns(message.patterns)});
  }
};

class ComboMadeSyncHandler final : public PlatformSyncHandler<ComboMadeSync, Nio::SCombo, PlumtideProtocol::S_COMBO> {
  void Handle(const Nio::SCombo& message) override {
    Send({.CardId = message.cardId, .Patterns = GetGamePatterns(message.patterns), .PowerUpEnergy = message.energy});
  }
};

class PowerupPlacedSyncHandler final
    : public PlatformSyncHandler<PowerUpPlacedSync, Nio::SPowerUp, PlumtideProtocol::S_POWER_UP> {
  void Handle(const Nio::SPowerUp& message) override {
    Send({.CardIndex = message.cardId,
          .CellIndex = message.index,
          .PowerUpId = message.powerUpId,
          .Status = static_cast<PowerUpPlacedStatus>(message.status)});
  }
};

class PowerupRewardSyncHandler final
    : public PlatformSyncHandler<PowerUpRewardSync, Nio::SPowerUpReward, PlumtideProtocol::S_POWER_UP_REWARD> {
  void Handle(const Nio::SPowerUpReward& message) override {
    const auto [id, amount] = GetPowerUpReward(message);
    Send({.PowerUpId = message.powerUpId,
          .CardId = message.cardId,
          .CellId = message.cell,
          .RewardId = id,
          .RewardAmount = amount});
  }
};

class BingoRankSyncHandler final
    : public PlatformSyncHandler<BingoRankSync, Nio::SBingoRank, PlumtideProtocol::S_BINGO_RANK> {
  void Handle(const Nio::SBingoRank& message) override {
    Send({.PlayerName = message.playerName.value_or(""), .BingoRank = message.bingoRank, .IsNpc = message.npc});
  }
};

class UnfinishedGameSyncHandler final
    : public PlatformSyncHandler<UnfinishedGameSync, Nio::SUnfinishedGame, PlumtideProtocol::S_UNFINISHED_GAME> {
  void Handle(const Nio::SUnfinishedGame& message) override { Send({.GameId = message.gameId}); }
};

class GameOverSyncHandler final
    : public PlatformSyncHandler<GameOverSync, Nio::SPlumtideRoundResult, Protocol::S_ROUND_RESULT> {
  void Handle(const Nio::SPlumtideRoundResult& message) override {
    Send({.Coins = message.coins,
          .Diamonds = message.gems,
          .Energy = message.energy,
          .Collectibles = message.collectibles,
          .Friends = Nio::ConvertAll(Required(message.friendshipData, "friendshipData"), Friends::FriendshipLevelOf),
          .CardRanks = message.cardRank,
          .FinishReason = static_cast<FinishReason>(message.reason),
          .FirstPlaceRewardProductId = message.firstPlaceRewardProductId,
          .ConsolationReward = GetReward(message.consolationReward),
          .FriendshipRewards = GetReward(message.friendshipRewards)});
  }
};

class PlayerCountChangedSyncHandler final
    : public PlatformSyncHandler<PlayerCountChangedSync, Nio::SUpdateGame, Protocol::S_UPDATE_GAME> {
  void Handle(const Nio::SUpdateGame& message) override {
    if (message.key != Protocol::GAME_TOTAL_PLAYERS) return;
    const std::optional<int> count = TryParse<int>(Nio::OrEmpty(message.value));
    Send({.PlayerCount = Required(count, "a number of players")});
  }
};

using GameAbortedSyncHandler = EmptySyncHandler<GameAbortedSync, Protocol::S_GAME_ABORTED>;

class CellDaubedNotifyHandler final
    : public PlatformNotifyHandler<CellDaubedNotify, Nio::CDaub, PlumtideProtocol::C_DAUB> {
  void Handle(const CellDaubedNotify& notify) override {
    const auto message = GetMessage();
    message->cardId = static_cast<std::int8_t>(notify.CardIndex);
    message->index = static_cast<std::int8_t>(notify.CellIndex);
    Send(message);
  }
};

class CallBingoNotifyHandler final
    : public PlatformNotifyHandler<BingoCallNotify, Nio::CClaimBingo, PlumtideProtocol::C_CLAIM_BINGO> {
  void Handle(const BingoCallNotify& notify) override {
    const auto message = GetMessage();
    message->cardId = static_cast<std::int8_t>(notify.CardIndex);
    Send(message);
  }
};

class JoinGameNotifyHandler final : public PlatformNotifyHandler<JoinGameNotify, Nio::CJoin, Protocol::C_JOIN> {
  void Handle(const JoinGameNotify& notify) override {
    const auto message = GetMessage();
    message->gameId = notify.GameId;
    message->pos = notify.Pos;
    Send(message);
  }
};

using LeaveGameNotifyHandler = EmptyNotifyHandler<LeaveGameNotify, Protocol::C_LEAVE_GAME>;

// The id belongs to a shared command too, so the frame has that one's body, an absent array. The server expects it.
using PerformPowerupNotifyHandler = EmptyNotifyHandler<PerformPowerupNotify, PlumtideProtocol::C_USE_POWER_UP>;

}  // namespace

void BindRoundHandlers(Container& container) {
  BindHandlers<GameLoadedSyncHandler, RollNewBallSyncHandler, CellDaubedSyncHandler, OwnBingoCalledSyncHandler,
               ComboMadeSyncHandler, PowerupPlacedSyncHandler, PowerupRewardSyncHandler, BingoRankSyncHandler,
               UnfinishedGameSyncHandler, GameOverSyncHandler, PlayerCountChangedSyncHandler, GameAbortedSyncHandler,
               CellDaubedNotifyHandler, CallBingoNotifyHandler, JoinGameNotifyHandler, LeaveGameNotifyHandler,
               PerformPowerupNotifyHandler>(container);
}

}  // namespace Plumtide::Services::Game
