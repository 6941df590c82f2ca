/*
 * Translates a round's traffic between the wire's structs and the game's own messages, in both
 * directions. Where fields match one to one, a handler is an alias of a copying template with its
 * list of field pairs. Where values have to be checked, joined or chosen, it is a class whose
 * Handle builds the whole message and passes it to Send. The helpers above the classes do that
 * work and throw on card lists that do not fit. BindRoundHandlers registers the handlers of both
 * directions, and is the one function here that other files can reach.
 */
#include "game/round/messages/RoundHandlers.h"

#include "game/lobby/domain/CardType.h"
#include "game/lobby/domain/PowerUpData.h"
#include "game/round/domain/CardGeometry.h"
#include "game/round/messages/RoundNotifies.h"
#include "game/round/messages/RoundSyncs.h"
#include "net/handlers/CopyHandler.h"
#include "net/handlers/HandlerInstaller.h"
#include "platform/text/Numbers.h"
#include "protocol/Conversions.h"
#include "protocol/common/TableCommands.h"
#include "protocol/game/LobbyMessages.h"
#include "protocol/game/RoundMessages.h"
#include "ui/currency/CurrencyType.h"

using CV::Framework::PlatformNetClient::Handlers::Copy;
using CV::Framework::PlatformNetClient::Handlers::CopyNotifyHandler;
using CV::Framework::PlatformNetClient::Handlers::CopySyncHandler;
using CV::Framework::PlatformNetClient::Handlers::EmptyNotifyHandler;
using CV::Framework::PlatformNetClient::Handlers::EmptySyncHandler;
using CV::Framework::PlatformNetClient::Handlers::PlatformSyncHandler;
using CV::Framework::PlatformNetClient::Mappers::HandlerInstaller;
using Plumtide::PlatformClient::Handlers::Sync::Game::Domain::FinishReason;
using Plumtide::PlatformClient::Handlers::Sync::Game::Domain::GameReward;
using Plumtide::PlatformClient::Messages::Sync::Game::Domain::GamePattern;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;
using Plumtide::Services::Friends::FriendshipLevelOf;
using Plumtide::Services::Game::Domain::BingoRankDto;
using Plumtide::Services::Game::Domain::CardData;
using Plumtide::Services::Lobby::Domain::CardType;
using Plumtide::Services::Lobby::Domain::PowerUps::PowerUpType;

namespace Plumtide::PlatformClient::Extensions::GamePatternExtension {
namespace {

using Scenes::Game::ConvertBitMaskToIndexes;

// Serves as the converter in the field lists of both the bingo and the combo handler, so the two
// deliver patterns in the same form. The cell indexes are derived from the mask and kept beside
// it, and have to be derived again if the mask is ever changed. A pattern without a name gets an
// empty one, which matches no sound later on.
std::vector<GamePattern> GetGamePatterns(const Nio::List<Nio::SPatternMsg::Pattern>& patterns) {
  return Nio::ConvertAll(Nio::OrEmpty(patterns), [](const Nio::SPatternMsg::Pattern& pattern) {
    return GamePattern{.Name = pattern.name.value_or(""),
                       .OccurredCellIndexes = ConvertBitMaskToIndexes(pattern.cellMask),
                       .PatternMask = pattern.cellMask,
                       .Points = pattern.points};
  });
}

}  // namespace
}  // namespace Plumtide::PlatformClient::Extensions::GamePatternExtension

namespace Plumtide::PlatformClient::Handlers::Sync::Game {
namespace {

namespace Protocol = Nio::Protocol;
namespace PlumtideProtocol = Nio::PlumtideProtocol;
using Messages::Sync::Game::BingoRankSync;
using Messages::Sync::Game::CellDaubedSync;
using Messages::Sync::Game::ComboMadeSync;
using Messages::Sync::Game::GameAbortedSync;
using Messages::Sync::Game::GameLoadedSync;
using Messages::Sync::Game::GameOverSync;
using Messages::Sync::Game::OwnBingoCalledSync;
using Messages::Sync::Game::PlayerCountChangedSync;
using Messages::Sync::Game::PowerUpPlacedSync;
using Messages::Sync::Game::PowerUpRewardSync;
using Messages::Sync::Game::RollNewBallSync;
using Messages::Sync::Game::UnfinishedGameSync;

using Nio::Required;
using PlatformClient::Extensions::GamePatternExtension::GetGamePatterns;

// Ball numbers and cell indexes cross from the wire without translation, so the build has to fail
// as soon as the two sides disagree on their limits. The comparison adds 1 because the wire states
// its last index, counted from 0, while the game states how many cells there are.
static_assert(Nio::LastCellIndex + 1 == Scenes::Game::CellsPerCard && Nio::LastBallNumber == Scenes::Game::BallCount);
// The wire names no card type or power-up that these lack.
static_assert(static_cast<int>(CardType::Diamond) == Nio::LastCardType &&
              static_cast<int>(PowerUpType::FreeCollectibles) == Nio::LastPowerUp);

/// Every cell that the wire can name is on every card.
template <class T>
const std::vector<T>& AllCells(const Nio::List<T>& cells, std::string_view what) {
  // The result refers to the message's own list and not to a copy, so it has to be used while the
  // message is alive. GetCard converts it at once.
  const auto& all = Required(cells, what);
  // A list that is too long is refused just like one that is too short. With 25 cells on a card,
  // 24 and 26 entries both throw, and the error names the list and its size.
  if (std::ssize(all) != Scenes::Game::CellsPerCard) {
    throw std::invalid_argument(fmt::format("{} are {}, not {}", what, all.size(), Scenes::Game::CellsPerCard));
  }
  return all;
}

// Numbers and daub states arrive as two lists. Both are held to the same length, so a cell index
// that is valid in one is valid in the other. The type is passed in separately, because the wire
// keeps it outside the card. The collectibles go through Required, unlike the round's lists of
// cards and types, which fall back to empty ones.
CardData GetCard(const Nio::SNewRound::Card& card, std::int8_t type) {
  const auto& collectibles = Required(card.collectibles, "a card's collectibles");
  return {.Numbers = Nio::CastAll<int>(AllCells(card.data, "a card's numbers")),
          .DaubStates = Nio::CastAll<Scenes::Game::Domain::DaubState>(AllCells(card.cells, "a card's cells")),
          .Collectibles = {collectibles.begin(), collectibles.end()},
          .CardType = static_cast<CardType>(type),
          .IsLocked = card.locked};
}

// Joins two parallel lists by position: card i takes type i. `cardCount` decides how many are
// read, and entries past it are ignored. With a count of 2, four cards and four types give the
// first two cards; two cards and a single type throw.
std::vector<CardData> GetCards(const Nio::SNewRound& round) {
  const auto& cards = Nio::OrEmpty(round.cards);
  const auto& types = Nio::OrEmpty(round.cardTypes);
  // Checked before the loop, which indexes both lists without a check of its own. A negative count
  // needs its own test, since the loop would run zero times and the round would pass as one
  // without cards. An absent list counts as empty, so it is accepted only with a count of 0.
  if (round.cardCount < 0 || round.cardCount > std::ssize(cards) || round.cardCount > std::ssize(types)) {
    throw std::invalid_argument(fmt::format("The round lacks some of its {} cards", round.cardCount));
  }
  std::vector<CardData> converted;
  for (int i = 0; i < round.cardCount; ++i) converted.push_back(GetCard(cards[i], types[i]));
  return converted;
}

// A winner without a name is kept, with an empty one, so that the list still has an entry for each
// rank that was sent.
BingoRankDto GetWinner(const Nio::SNewRound::Winner& winner) {
  return {.PlayerName = winner.name.value_or(""), .BingoRank = winner.rank, .IsNpc = winner.npc};
}

/// The id and amount of the one reward that a power-up has given.
std::pair<int, int> GetPowerUpReward(const Nio::SPowerUpReward& message) {
  // The order of these tests decides which fields win when several are filled: the item first,
  // then energy, then the currency. A message with rewardId 0, energy 5 and a currency amount of
  // 10 therefore gives the id of Energy and 5, and the 10 is not passed on.
  if (message.rewardId > 0) return {message.rewardId, message.rewardAmount};
  // Energy has a field of its own on the wire and comes without an id, so the id is supplied here.
  // That gives it the same form as the currencies below.
  if (message.energy > 0) return {static_cast<int>(CurrencyType::Energy), message.energy};
  // The fallback has no test of its own: if nothing is filled, the result is whatever the currency
  // fields hold, zeros included.
  return {message.currencyType, message.currencyAmount};
}

// An absent reward stays absent instead of turning into one full of zeros, so a receiver can tell
// "no reward" from "a reward of nothing". Both optional rewards of GameOverSyncHandler pass
// through here.
std::optional<GameReward> GetReward(const std::optional<Nio::SPlumtideRoundResult::ExclusiveReward>& reward) {
  if (!reward) return std::nullopt;
  return GameReward{.Exp = reward->exp,
                    .Coins = reward->coins,
                    .Gems = reward->gems,
                    .Energy = reward->energy,
                    .GameItemId = reward->gameItemId,
                    .Collectibles = reward->collectibles};
}

// Written out as a class because the cards have to be assembled from several lists. The message is
// complete before Send is called, so when GetCards throws, nothing is sent and no receiver sees a
// round with part of its cards.
class GameLoadedSyncHandler final : public PlatformSyncHandler<GameLoadedSync, Nio::SNewRound, Protocol::S_NEW_ROUND> {
  void Handle(const Nio::SNewRound& message) override {
    // Some values change their name on the way: `players` becomes PlayerCount, `currentPowerUp`
    // becomes PowerUpIndex and `maxBingos` becomes BingoStartAmount.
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

using RollNewBallSyncHandler = CopySyncHandler<RollNewBallSync, Nio::SBall, PlumtideProtocol::S_BALL,
                                               Copy<&Nio::SBall::ball, &RollNewBallSync::BallValue>>;

using CellDaubedSyncHandler = CopySyncHandler<
    CellDaubedSync, Nio::SDaub, PlumtideProtocol::S_DAUB, Copy<&Nio::SDaub::status, &CellDaubedSync::Status>,
    Copy<&Nio::SDaub::cardId, &CellDaubedSync::CardId>, Copy<&Nio::SDaub::index, &CellDaubedSync::CellIndex>,
    Copy<&Nio::SDaub::energy, &CellDaubedSync::PowerUpEnergy>,
    Copy<&Nio::SDaub::powerUp, &CellDaubedSync::IsFromPowerUp>>;

using OwnBingoCalledSyncHandler =
    CopySyncHandler<OwnBingoCalledSync, Nio::SBingo, PlumtideProtocol::S_BINGO,
                    Copy<&Nio::SBingo::status, &OwnBingoCalledSync::Status>,
                    Copy<&Nio::SBingo::cardId, &OwnBingoCalledSync::CardId>,
                    Copy<&Nio::SBingo::bingoRank, &OwnBingoCalledSync::BingoRank>,
                    Copy<&Nio::SBingo::energy, &OwnBingoCalledSync::PowerUpEnergy>,
                    Copy<&Nio::SBingo::patterns, &OwnBingoCalledSync::Patterns, GetGamePatterns>>;

// `Points` is not on the wire, and stays 0.
using ComboMadeSyncHandler = CopySyncHandler<ComboMadeSync, Nio::SCombo, PlumtideProtocol::S_COMBO,
                                             Copy<&Nio::SCombo::cardId, &ComboMadeSync::CardId>,
                                             Copy<&Nio::SCombo::patterns, &ComboMadeSync::Patterns, GetGamePatterns>,
                                             Copy<&Nio::SCombo::energy, &ComboMadeSync::PowerUpEnergy>>;

using PowerupPlacedSyncHandler = CopySyncHandler<PowerUpPlacedSync, Nio::SPowerUp, PlumtideProtocol::S_POWER_UP,
                                                 Copy<&Nio::SPowerUp::status, &PowerUpPlacedSync::Status>,
                                                 Copy<&Nio::SPowerUp::cardId, &PowerUpPlacedSync::CardIndex>,
                                                 Copy<&Nio::SPowerUp::index, &PowerUpPlacedSync::CellIndex>,
                                                 Copy<&Nio::SPowerUp::powerUpId, &PowerUpPlacedSync::PowerUpId>>;

// A list of field pairs would not do here, since the reward's id and amount are chosen together
// from three alternatives on the wire. Taking both from the one pair keeps an amount from being
// matched with another reward's id.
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

using BingoRankSyncHandler = CopySyncHandler<BingoRankSync, Nio::SBingoRank, PlumtideProtocol::S_BINGO_RANK,
                                             Copy<&Nio::SBingoRank::bingoRank, &BingoRankSync::BingoRank>,
                                             Copy<&Nio::SBingoRank::playerName, &BingoRankSync::PlayerName>,
                                             Copy<&Nio::SBingoRank::npc, &BingoRankSync::IsNpc>>;

using UnfinishedGameSyncHandler =
    CopySyncHandler<UnfinishedGameSync, Nio::SUnfinishedGame, PlumtideProtocol::S_UNFINISHED_GAME,
                    Copy<&Nio::SUnfinishedGame::gameId, &UnfinishedGameSync::GameId>>;

// The end of a round mixes plain copies with converted values: friendship data is mapped entry by
// entry, the reason is cast from its number, and the two extra rewards may be absent.
class GameOverSyncHandler final
    : public PlatformSyncHandler<GameOverSync, Nio::SPlumtideRoundResult, Protocol::S_ROUND_RESULT> {
  void Handle(const Nio::SPlumtideRoundResult& message) override {
    // The wire's `gems` are called Diamonds here, though GameReward keeps the name Gems. The
    // friendship list is demanded through Required, while the collectibles and card ranks are
    // handed on as they came.
    Send({.Coins = message.coins,
          .Diamonds = message.gems,
          .Energy = message.energy,
          .Collectibles = message.collectibles,
          .Friends = Nio::ConvertAll(Required(message.friendshipData, "friendshipData"), FriendshipLevelOf),
          .CardRanks = message.cardRank,
          .FinishReason = static_cast<FinishReason>(message.reason),
          .FirstPlaceRewardProductId = message.firstPlaceRewardProductId,
          .ConsolationReward = GetReward(message.consolationReward),
          .FriendshipRewards = GetReward(message.friendshipRewards)});
  }
};

// The wire message is a general pair of key and text. For the key of the total players, the text
// "42" becomes a PlayerCount of 42.
class PlayerCountChangedSyncHandler final
    : public PlatformSyncHandler<PlayerCountChangedSync, Nio::SUpdateGame, Protocol::S_UPDATE_GAME> {
  void Handle(const Nio::SUpdateGame& message) override {
    // Updates with other keys are ignored before their value is looked at, so a text that is no
    // number does no harm there.
    if (message.key != Protocol::GAME_TOTAL_PLAYERS) return;
    // An absent value is treated as empty text, which holds no number. It then ends in Required
    // like any other unreadable count, instead of going out as 0 players.
    const std::optional<int> count = TryParse<int>(Nio::OrEmpty(message.value));
    Send({.PlayerCount = Required(count, "a number of players")});
  }
};

using GameAbortedSyncHandler = EmptySyncHandler<GameAbortedSync, Protocol::S_GAME_ABORTED>;

}  // namespace
}  // namespace Plumtide::PlatformClient::Handlers::Sync::Game

namespace Plumtide::PlatformClient::Handlers::Notify::Game {
namespace {

namespace Protocol = Nio::Protocol;
namespace PlumtideProtocol = Nio::PlumtideProtocol;
using Messages::Notify::Game::BingoCallNotify;
using Messages::Notify::Game::CellDaubedNotify;
using Messages::Notify::Game::JoinGameNotify;
using Messages::Notify::Game::LeaveGameNotify;
using Messages::Notify::Game::PerformPowerupNotify;

using CellDaubedNotifyHandler = CopyNotifyHandler<CellDaubedNotify, Nio::CDaub, PlumtideProtocol::C_DAUB,
                                                  Copy<&CellDaubedNotify::CellIndex, &Nio::CDaub::index>,
                                                  Copy<&CellDaubedNotify::CardIndex, &Nio::CDaub::cardId>>;

using CallBingoNotifyHandler = CopyNotifyHandler<BingoCallNotify, Nio::CClaimBingo, PlumtideProtocol::C_CLAIM_BINGO,
                                                 Copy<&BingoCallNotify::CardIndex, &Nio::CClaimBingo::cardId>>;

using JoinGameNotifyHandler =
    CopyNotifyHandler<JoinGameNotify, Nio::CJoin, Protocol::C_JOIN, Copy<&JoinGameNotify::GameId, &Nio::CJoin::gameId>,
                      Copy<&JoinGameNotify::Pos, &Nio::CJoin::pos>>;

using LeaveGameNotifyHandler = EmptyNotifyHandler<LeaveGameNotify, Protocol::C_LEAVE_GAME>;

// The id belongs to a shared command too, so the frame has that one's body, an absent array. The server expects it.
using PerformPowerupNotifyHandler = EmptyNotifyHandler<PerformPowerupNotify, PlumtideProtocol::C_USE_POWER_UP>;

}  // namespace
}  // namespace Plumtide::PlatformClient::Handlers::Notify::Game

namespace Plumtide::Services::Game {

void BindRoundHandlers(Container& container) {
  namespace Sync = PlatformClient::Handlers::Sync::Game;
  namespace Notify = PlatformClient::Handlers::Notify::Game;
  // The handlers live in unnamed namespaces, so no other file can bind them. A new handler has to
  // be added to this list as well: one that is left out still compiles, but is not bound.
  HandlerInstaller::InstallBindings<
      Sync::GameLoadedSyncHandler, Sync::RollNewBallSyncHandler, Sync::CellDaubedSyncHandler,
      Sync::OwnBingoCalledSyncHandler, Sync::ComboMadeSyncHandler, Sync::PowerupPlacedSyncHandler,
      Sync::PowerupRewardSyncHandler, Sync::BingoRankSyncHandler, Sync::UnfinishedGameSyncHandler,
      Sync::GameOverSyncHandler, Sync::PlayerCountChangedSyncHandler, Sync::GameAbortedSyncHandler,
      Notify::CellDaubedNotifyHandler, Notify::CallBingoNotifyHandler, Notify::JoinGameNotifyHandler,
      Notify::LeaveGameNotifyHandler, Notify::PerformPowerupNotifyHandler>(container);
}

}  // namespace Plumtide::Services::Game
