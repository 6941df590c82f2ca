#pragma once

// What the server offers, as read from the files in world/. docs/content.md describes them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/json/JsonMapping.h"
#include "platform/storage/Paths.h"

namespace Plumtide::Server {

/// From the name of a currency to a count, in the order in which they are shown.
using Amounts = OrderedMap<std::string, std::int64_t>;

struct CurrencyInfo {
  /// Coins, energy and diamonds belong to the player's record. The others are collectable components.
  bool IsComponent() const { return Kind != "wallet"; }

  int Id = 0;
  std::string Name;
  std::string Asset;
  std::string Kind;
  int DropsFromLevel = 0;
  DESCRIBE(CurrencyInfo, (), (Id, Name, Asset, Kind, DropsFromLevel))
};

struct ItemInfo {
  int Id = 0;
  int Type = 0;
  std::string Asset;
  DESCRIBE(ItemInfo, (), (Id, Type, Asset))
};

struct SpotInfo {
  int Id = 0;
  int ItemType = 0;
  std::optional<std::string> Placeholder;
  DESCRIBE(SpotInfo, (), (Id, ItemType, Placeholder))
};

struct SectionInfo {
  int Type = 0;
  std::string Name;
  int Parent = 0;
  int Level = 0;
  Amounts Price;
  std::vector<SpotInfo> Spots;
  DESCRIBE(SectionInfo, (), (Type, Name, Parent, Level, Price, Spots))
};

/// Something to buy, win or be given.
struct Offer {
  std::string Item;
  Amounts Price;
  Amounts Gives;
  int NameKey = 0;
  int IconId = 0;
  int Cents = 0;
  std::string StoreProduct;
  std::string Tag;
  int Limit = 0;
  /// The player level from which the shop sells it.
  int Level = 0;
  /// A sale's tag and its text, such as 1 and "-40%".
  int SaleTag = 0;
  std::string SaleText;
  /// A sale runs in rounds of this many days, each ending at midnight UTC.
  int SaleDays = 0;
  // What it takes to win a prize: a player level, and a level of friendship with a townsperson, by the NPC's id.
  int PlayerLevel = 0;
  int Npc = 0;
  int Friendship = 0;
  DESCRIBE(Offer, (),
           (Item, Price, Gives, NameKey, IconId, Cents, StoreProduct, Tag, Limit, Level, SaleTag, SaleText, SaleDays,
            PlayerLevel, Npc, Friendship))
};

struct CollectionInfo {
  int Level = 0;
  std::vector<Offer> Items;
  DESCRIBE(CollectionInfo, (), (Level, Items))
};

struct CatalogCategory {
  /// Its items are won in rounds.
  static constexpr int PrizePool = 10103;

  int Type = 0;
  std::vector<CollectionInfo> Collections;
  DESCRIBE(CatalogCategory, (), (Type, Collections))
};

struct ShopTab {
  int NameKey = 0;
  /// The player levels that see it; 0 for no bound.
  int Level = 0;
  int MaxLevel = 0;
  std::vector<Offer> Bundles;
  DESCRIBE(ShopTab, (), (NameKey, Level, MaxLevel, Bundles))
};

/// A personal promotion, which each player of its level, and of an account at least `AfterHours` old, is offered once,
/// for its hours, from the first time that the game asks.
struct PromotionInfo {
  int Id = 0;
  /// When the game may show it: "OnLogin", "ShopOpened", "ShopClosed", "OutOfEnergy" with an amount, or
  /// "SectionUnlocked_" with a section type.
  std::vector<std::string> Hooks;
  int Priority = 0;
  int Hours = 0;
  int Level = 0;
  int AfterHours = 0;
  std::string TrackingTag;
  /// In English, and the price line in every language that PriceTexts lacks. May hold "<price>".
  std::string PriceText;
  /// By the two letters of a language.
  OrderedMap<std::string, std::string> PriceTexts;
  std::string ButtonText;
  Offer Bundle;
  DESCRIBE(PromotionInfo, (),
           (Id, Hooks, Priority, Hours, Level, AfterHours, TrackingTag, PriceText, PriceTexts, ButtonText, Bundle))

  const std::string& PriceTextIn(const std::string& language) const;
};

struct LevelInfo {
  int Level = 0;
  std::int64_t Experience = 0;
  Amounts Reward;
  DESCRIBE(LevelInfo, (), (Level, Experience, Reward))
};

/// The level that this much experience, in whole points, has reached.
int LevelAt(const std::vector<LevelInfo>& levels, std::int64_t experience);

struct NpcInfo {
  int Id = 0;
  int TypeId = 0;
  std::string Asset;
  DESCRIBE(NpcInfo, (), (Id, TypeId, Asset))
};

struct TownInfo {
  struct Node {
    int Id = 0;
    int Section = 0;
    std::vector<Offer> Trades;
    DESCRIBE(Node, (), (Id, Section, Trades))
  };

  int GameNodeSeconds = 0;
  int TradeNodeSeconds = 0;
  std::vector<float> CostMultipliers;
  int OptionsPerNode = 0;
  std::vector<Node> GameNodes;
  std::vector<Node> TradeNodes;
  DESCRIBE(TownInfo, (), (GameNodeSeconds, TradeNodeSeconds, CostMultipliers, OptionsPerNode, GameNodes, TradeNodes))
};

struct StartInfo {
  struct EnergyRefill {
    int Limit = 0;
    int SecondsPerPoint = 0;
    DESCRIBE(EnergyRefill, (), (Limit, SecondsPerPoint))
  };
  struct RoomRewards {
    int SecondsPerReward = 0;
    int LimitPerSection = 0;
    Amounts Reward;
    int Experience = 0;
    DESCRIBE(RoomRewards, (), (SecondsPerReward, LimitPerSection, Reward, Experience))
  };
  struct Head {
    std::vector<int> Sections;
    std::vector<std::string> PlacedItems;
    DESCRIBE(Head, (), (Sections, PlacedItems))
  };

  Amounts Balances;
  EnergyRefill Energy;
  RoomRewards SectionRewards;
  Head AfterTutorial;
  DESCRIBE(StartInfo, (), (Balances, Energy, SectionRewards, AfterTutorial))
};

/// A letter that the game's staff or a townsperson writes to each player at its moment.
struct LetterInfo {
  /// "welcome" at the player's first sign-in; "level" when the player reaches `Level`; "friendLevel" to each friend of
  /// a player who reaches a level of at least `Level`.
  std::string When;
  int Level = 0;
  /// The townsperson who signs it, by the id of the NPC; 0 for the staff.
  int From = 0;
  /// In English, and by the two letters of a language. "{name}" and "{level}" stand for the friend's.
  std::string Title;
  std::string Body;
  OrderedMap<std::string, std::string> Titles;
  OrderedMap<std::string, std::string> Bodies;
  /// After these it is gone, claimed or not; 0 keeps it.
  int Hours = 0;
  /// Its reward, if any.
  Amounts Gives;
  DESCRIBE(LetterInfo, (), (When, Level, From, Title, Body, Titles, Bodies, Hours, Gives))
};

struct SocialInfo {
  int BuddyLimit = 0;
  int GiftsPerFriend = 0;
  int GiftsPerDay = 0;
  int UnclaimedGiftLimit = 0;
  int ExperiencePerGift = 0;
  std::vector<Offer> Gifts;
  /// Accounts that the server plays itself. They accept every request.
  std::vector<std::string> Residents;
  /// The names of the bots who are nobody's account. Every player at a table sees a bot by the same name, and so with
  /// the same face.
  std::vector<std::string> BotNames;
  /// The web gift for a verified e-mail address.
  Offer RegistrationGift;
  std::vector<LetterInfo> Letters;
  DESCRIBE(SocialInfo, (),
           (BuddyLimit, GiftsPerFriend, GiftsPerDay, UnclaimedGiftLimit, ExperiencePerGift, Gifts, Residents, BotNames,
            RegistrationGift, Letters))
};

/// One errand that a townsperson may give for a day.
struct MissionTemplateInfo {
  /// Also the number of its title and its description.
  int Id = 0;
  /// 2 counts a statistic, 8 a component won in rounds, 10 a piece of furniture obtained, 12 a component handed over.
  int Kind = 0;
  /// The STAT_ constant that kind 2 counts.
  int Statistic = 0;
  /// The component of kinds 8 and 12.
  std::string Currency;
  /// The furniture of kind 10.
  std::string Item;
  /// The townsperson's asset.
  std::string Giver;
  int Icon = 0;
  std::int64_t Target = 0;
  Amounts Reward;
  /// Friendship with the giver, in whole points.
  int Friendship = 0;
  /// Never drawn: a player who has yet to be shown the missions finds it first on the day's list.
  bool Tutorial = false;
  DESCRIBE(MissionTemplateInfo, (),
           (Id, Kind, Statistic, Currency, Item, Giver, Icon, Target, Reward, Friendship, Tutorial))
};

struct MissionsInfo {
  int PerDay = 0;
  int SkipsPerDay = 0;
  /// How long a reward waits to be collected.
  int RewardSeconds = 0;
  /// By how many missions were skipped that day; the default for any more.
  std::vector<Amounts> GiveUpPrices;
  Amounts GiveUpDefaultPrice;
  std::vector<MissionTemplateInfo> Templates;
  DESCRIBE(MissionsInfo, (), (PerDay, SkipsPerDay, RewardSeconds, GiveUpPrices, GiveUpDefaultPrice, Templates))
};

struct World {
  /// The folder with world/ and avatars/.
  static Path Folder();
  /// One more file of the world, for a module that has its own.
  static Json ReadFile(std::string_view name);
  /// Throws, naming the fault, if the files disagree with each other or with the client's content.
  static std::shared_ptr<World> Load();
  void Check() const;
  void Check(const Amounts& amounts) const;

  // These throw for what the world does not have.
  const CurrencyInfo& Currency(std::string_view name) const;
  const CurrencyInfo& Currency(int id) const;
  const ItemInfo& Item(std::string_view asset) const;
  const ItemInfo& Item(int id) const;
  /// Null if there is none.
  const SectionInfo* FindSection(std::int64_t type) const;

  std::vector<CurrencyInfo> Currencies;
  std::vector<ItemInfo> Items;
  std::vector<SectionInfo> Sections;
  std::vector<CatalogCategory> Catalog;
  std::vector<Offer> Utilities;
  std::vector<ShopTab> Shop;
  std::vector<PromotionInfo> Promotions;
  std::vector<LevelInfo> Levels;
  std::vector<LevelInfo> FriendshipLevels;
  std::vector<NpcInfo> Npcs;
  std::vector<Offer> TutorialBundles;
  TownInfo Town;
  StartInfo Start;
  SocialInfo Social;
  MissionsInfo Missions;
};

}  // namespace Plumtide::Server
