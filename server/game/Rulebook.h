#pragma once

// The rules of bingo, as read from world/modes.json. docs/content.md describes the file.

#include "server/core/World.h"

namespace Plumtide::Server {

/// Not counting bots, or the guests of those who sit there.
inline constexpr int MostPlayersAtATable = 4;

struct CardTypeInfo {
  std::string Name;
  /// Of everything that the card wins.
  int Multiplier = 1;
  DESCRIBE(CardTypeInfo, (), (Name, Multiplier))
};

struct PackInfo {
  /// In English, and the name in every language that Names lacks.
  std::string Name;
  /// By the two letters of a language.
  OrderedMap<std::string, std::string> Names;
  int Level = 0;
  int MaxCards = 0;
  /// Per card. The player pays the first of them that they can.
  Amounts Prices;
  /// The chance of each card type.
  std::vector<int> Weights;
  DESCRIBE(PackInfo, (), (Name, Names, Level, MaxCards, Prices, Weights))

  const std::string& NameIn(const std::string& language) const;
};

struct PatternInfo {
  std::vector<std::vector<std::uint8_t>> Rows() const;

  std::string Name;
  /// Rows of 0 and 1, with slashes between them.
  std::string Layout;
  int Points = 1;
  DESCRIBE(PatternInfo, (), (Name, Layout, Points))
};

/// A pattern at one place on a card.
struct Placement {
  std::string Name;
  int Mask = 0;
  int Points = 0;
};

struct PowerUpInfo {
  int PerRound = 0;
  /// The chance of each kind.
  std::vector<int> Weights;
  int EnergyLimit = 0;
  int StartEnergy = 0;
  Amounts FirstRollPrice;
  Amounts RerollPrice;
  int FreeCoins = 0;
  int FreeEnergy = 0;
  int FreeCollectibles = 0;
  DESCRIBE(PowerUpInfo, (),
           (PerRound, Weights, EnergyLimit, StartEnergy, FirstRollPrice, RerollPrice, FreeCoins, FreeEnergy,
            FreeCollectibles))
};

struct ModeInfo {
  struct Payout {
    /// How many ranks in a row pay this.
    int Ranks = 0;
    Amounts Pays;
    DESCRIBE(Payout, (), (Ranks, Pays))
  };

  bool IsCalled(const PatternInfo& pattern) const;
  /// One currency, or nothing.
  Amounts PayoutOf(int rank) const;
  bool WinsPrize(int rank) const { return rank > 0 && rank <= std::max(WinningPatterns, WinningFullCards); }

  int Id = 0;
  std::string Name;
  std::string NameKey;
  int Level = 0;
  bool InTown = false;
  int SecondsPerBall = 0;
  int Bingos = 0;
  int MinBots = 0;
  int MaxBots = 0;
  int CardsPerBot = 0;
  /// The names of the patterns that win a bingo. All others are combos.
  std::vector<std::string> Calls;
  bool CallLocksCard = false;
  bool FalseCalls = false;
  int FalseCallCooldown = 0;
  bool FalseDaubs = false;
  bool DaubCorrection = false;
  /// The server daubs and calls for the player.
  bool PlaysItself = false;
  /// Without it the power-ups are dealt.
  bool Rolling = true;
  int WinningPatterns = 0;
  int WinningFullCards = 0;
  std::vector<Payout> Payouts;
  DESCRIBE(ModeInfo, (),
           (Id, Name, NameKey, Level, InTown, SecondsPerBall, Bingos, MinBots, MaxBots, CardsPerBot, Calls,
            CallLocksCard, FalseCalls, FalseCallCooldown, FalseDaubs, DaubCorrection, PlaysItself, Rolling,
            WinningPatterns, WinningFullCards, Payouts))

  // Worked out when the rules are loaded.
  std::vector<Placement> Callable;
  std::vector<Placement> Combos;
};

enum class PowerUp {
  SingleDaub = 1,
  DoubleDaub,
  TripleDaub,
  InstantBingo,
  DoubleRewards,
  FreeCoins,
  FreeEnergy,
  FreeCollectibles
};

/// Card types and packs are numbered by their place, from 1.
struct Rulebook {
  struct ExperienceInfo {
    int Round = 0;
    int Card = 0;
    int Bingo = 0;
    int Friendship = 0;
    DESCRIBE(ExperienceInfo, (), (Round, Card, Bingo, Friendship))
  };

  /// Throws, naming the fault, if the rules cannot be played by.
  static std::shared_ptr<Rulebook> Load(const World& world);
  void Check(const World& world) const;

  // Null if there is none.
  const ModeInfo* FindMode(std::int64_t id) const;
  const PackInfo* FindPack(int id) const;

  std::vector<int> DealCardTypes(const PackInfo& pack, int count) const;
  std::vector<int> RollPowerUps(const ModeInfo& mode) const;

  std::vector<CardTypeInfo> CardTypes;
  std::vector<PackInfo> Packs;
  std::vector<PatternInfo> Patterns;
  PowerUpInfo PowerUps;
  int CollectiblesPerCard = 0;
  /// How long the same prizes are on offer.
  int PrizeSeconds = 0;
  ExperienceInfo Experience;
  /// For a round without a bingo.
  Amounts Consolation;
  Amounts PerPartyMember;
  std::vector<ModeInfo> Modes;
  DESCRIBE(Rulebook, (),
           (CardTypes, Packs, Patterns, PowerUps, CollectiblesPerCard, PrizeSeconds, Experience, Consolation,
            PerPartyMember, Modes))
};

}  // namespace Plumtide::Server
