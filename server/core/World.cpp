/*
 * Fills one World from the JSON files of the server's content and refuses it unless its tables
 * agree with each other and the client has the sprites they name. Load reads every table first and
 * only then runs Check, since entries in one file point to entries in another. The lookups throw
 * on a miss, so the checks often call one just for that and drop its result. The first fault ends
 * the load with an exception. What a lookup returns points into the World's own vectors, so it
 * holds only while they stay unchanged.
 */
#include "server/core/World.h"

#include <set>

#include "platform/storage/Files.h"

namespace Plumtide::Server {
namespace {

// The message is built by the caller even when the condition holds, so a costly one belongs behind
// a test of its own, as in Lookup.
void Require(bool holds, std::string_view fault) {
  if (!holds) throw std::runtime_error(fmt::format("the world is faulty: {}", fault));
}

// Searches from the front and returns the first match, so a repeated key would hide the later
// records.
template <class Record, class Key, class Member>
const Record& Lookup(const std::vector<Record>& records, const Key& key, Member member) {
  const auto found = std::ranges::find(records, key, member);
  // This call always throws, so the dereference below never meets the end of the vector.
  if (found == records.end()) Require(false, fmt::format("there is no {} {}", TypeId::Of<Record>().Name(), key));
  return *found;
}

template <class Record>
void RequireUnique(const std::vector<Record>& records, int Record::* id) {
  std::set<int> seen;
  for (const Record& record : records)
    Require(seen.insert(record.*id).second,
            fmt::format("two of {} have the id {}", TypeId::Of<Record>().Name(), record.*id));
}

// An address that gives no path counts as a missing sprite, without a look at the disk.
void RequireSprite(const std::string& address) {
  const auto file = Paths::OfAddress("sprites", address, ".svg");
  Require(file && Files::Exists(*file), "the client has no sprite " + address);
}

// An offer without an item passes, as do empty amounts; only what is named must exist.
void CheckOffers(const World& world, const std::vector<Offer>& offers) {
  for (const Offer& offer : offers) {
    if (!offer.Item.empty()) world.Item(offer.Item);
    world.Check(offer.Price);
    world.Check(offer.Gives);
  }
}

void CheckLevels(const World& world, const std::vector<LevelInfo>& levels) {
  // The size is tested first, because front() on an empty table is undefined. LevelAt relies on
  // the start at 0.
  Require(levels.size() >= 2 && levels.front().Experience == 0, "a level table needs two levels, from 0 on");
  for (std::size_t i = 1; i < levels.size(); ++i) {
    Require(levels[i].Level == levels[i - 1].Level + 1 && levels[i].Experience > levels[i - 1].Experience,
            "levels must rise one by one");
    world.Check(levels[i].Reward);
  }
}

void CheckSections(const World& world) {
  std::vector<SpotInfo> spots;
  for (const SectionInfo& section : world.Sections) {
    const SectionInfo* parent = world.FindSection(section.Parent);
    // Both pointers lie in the same vector, so the smaller one comes earlier in the file. This
    // also rules out a section that is its own parent, and any cycle. Parent 0 marks a section
    // without one.
    Require(section.Parent == 0 || (parent != nullptr && parent < &section), section.Name + " must follow its parent");
    world.Check(section.Price);
    // Spots are gathered from all sections, so that their ids and item types are unique across the
    // world and not just within one section.
    spots.insert(spots.end(), section.Spots.begin(), section.Spots.end());
  }
  RequireUnique(spots, &SpotInfo::Id);
  RequireUnique(spots, &SpotInfo::ItemType);
  for (const SpotInfo& spot : spots) {
    if (spot.Placeholder) RequireSprite("ClubItemSprites/" + *spot.Placeholder);
  }
  for (const ItemInfo& item : world.Items) {
    // An item whose type has no spot in any section could not be placed, so it is refused.
    Lookup(spots, item.Type, &SpotInfo::ItemType);
    RequireSprite("ClubItemSprites/" + item.Asset);
  }
}

void CheckTown(const World& world) {
  const TownInfo& town = world.Town;
  Require(town.GameNodeSeconds > 0 && town.TradeNodeSeconds > 0 && !town.CostMultipliers.empty(),
          "the town needs times and multipliers");
  for (const TownInfo::Node& node : town.GameNodes) Lookup(world.Sections, node.Section, &SectionInfo::Type);
  for (const TownInfo::Node& node : town.TradeNodes) {
    Lookup(world.Sections, node.Section, &SectionInfo::Type);
    CheckOffers(world, node.Trades);
    for (const Offer& trade : node.Trades)
      Require(trade.Price.size() == 1 && trade.Gives.size() == 1, "a trade is one currency for another");
  }
}

void CheckMissions(const World& world) {
  const MissionsInfo& missions = world.Missions;
  Require(missions.PerDay > 0 && missions.RewardSeconds > 0, "missions need a number a day and a time to collect");
  const auto tutorial = std::ranges::count(missions.Templates, true, &MissionTemplateInfo::Tutorial);
  // Strictly more, so that one mission outside the day's list is always left to draw: with 3 a day
  // and 1 tutorial mission, 5 templates pass and 4 do not. ssize is signed, so the subtraction
  // cannot wrap.
  Require(std::ssize(missions.Templates) - tutorial > missions.PerDay,
          "a re-roll needs more missions than a day holds");
  Require(tutorial <= missions.PerDay, "the tutorial's missions do not fit into a day");
  RequireUnique(missions.Templates, &MissionTemplateInfo::Id);
  for (const Amounts& price : missions.GiveUpPrices) world.Check(price);
  world.Check(missions.GiveUpDefaultPrice);
  for (const MissionTemplateInfo& mission : missions.Templates) {
    Require(mission.Id > 0 && mission.Target > 0, "a mission needs an id and a target");
    Lookup(world.Npcs, mission.Giver, &NpcInfo::Asset);
    world.Check(mission.Reward);
    // Each kind needs its own field filled: a currency for 8 and 12, an item for 10, a statistic
    // for 2.
    if (mission.Kind == 8 || mission.Kind == 12) {
      world.Currency(mission.Currency);
    } else if (mission.Kind == 10) {
      world.Item(mission.Item);
    } else {
      Require(mission.Kind == 2 && mission.Statistic != 0, "a mission of an unknown kind");
    }
  }
}

}  // namespace

// Takes the last entry whose experience is not above the given one. With entries at 0, 100 and
// 250, 100 gives the second and 400 the last. Negative experience counts as 0, which keeps
// upper_bound past the first entry, so std::prev is valid on any table that passed CheckLevels.
int LevelAt(const std::vector<LevelInfo>& levels, std::int64_t experience) {
  return std::prev(std::ranges::upper_bound(levels, std::max<std::int64_t>(experience, 0), {}, &LevelInfo::Experience))
      ->Level;
}

Path World::Folder() { return Paths::Program().parent_path().parent_path() / "server-content"; }

// The handler covers the whole body, and adds the file's name to a parse error. Errors from
// FromJson arise later, in the caller, and do not get it.
Json World::ReadFile(std::string_view name) try {
  return Json::Parse(Files::Read(Folder() / "world" / name));
} catch (const JsonError& error) {
  throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
}

std::shared_ptr<World> World::Load() {
  auto world = std::make_shared<World>();
  FromJson(ReadFile("currencies.json")["currencies"], world->Currencies);
  FromJson(ReadFile("items.json")["items"], world->Items);
  FromJson(ReadFile("sections.json")["sections"], world->Sections);
  FromJson(ReadFile("catalog.json")["categories"], world->Catalog);
  FromJson(ReadFile("utilities.json")["utilities"], world->Utilities);
  FromJson(ReadFile("shop.json")["categories"], world->Shop);
  FromJson(ReadFile("promotions.json")["promotions"], world->Promotions);
  const Json levels = ReadFile("levels.json");
  FromJson(levels["levels"], world->Levels);
  FromJson(levels["friendshipLevels"], world->FriendshipLevels);
  FromJson(ReadFile("npcs.json")["npcs"], world->Npcs);
  FromJson(ReadFile("tutorial.json")["bundles"], world->TutorialBundles);
  FromJson(ReadFile("town.json"), world->Town);
  FromJson(ReadFile("start.json"), world->Start);
  FromJson(ReadFile("social.json"), world->Social);
  FromJson(ReadFile("missions.json"), world->Missions);
  world->Check();
  return world;
}

void World::Check() const {
  // Uniqueness comes first, because the later checks look records up by these ids and would see
  // only the first of two.
  RequireUnique(Currencies, &CurrencyInfo::Id);
  RequireUnique(Items, &ItemInfo::Id);
  RequireUnique(Sections, &SectionInfo::Type);
  RequireUnique(Npcs, &NpcInfo::Id);
  for (const CurrencyInfo& currency : Currencies) RequireSprite("Currencies/" + currency.Name);
  CheckSections(*this);
  CheckTown(*this);
  CheckLevels(*this, Levels);
  CheckLevels(*this, FriendshipLevels);

  for (const CatalogCategory& category : Catalog) {
    for (const CollectionInfo& collection : category.Collections) {
      CheckOffers(*this, collection.Items);
      for (const Offer& prize : collection.Items) {
        // 0 means that the prize asks for no townsperson's friendship.
        if (prize.Npc != 0) Lookup(Npcs, prize.Npc, &NpcInfo::Id);
      }
    }
  }
  for (const ShopTab& tab : Shop) CheckOffers(*this, tab.Bundles);
  RequireUnique(Promotions, &PromotionInfo::Id);
  for (const PromotionInfo& promotion : Promotions) {
    Require(!promotion.Hooks.empty() && promotion.Hours > 0, "a promotion needs a hook and hours");
    // The braces make a list of one, so that a single bundle passes the same checks as a shop's.
    CheckOffers(*this, {promotion.Bundle});
  }
  for (const auto* offers : {&Utilities, &TutorialBundles, &Social.Gifts}) CheckOffers(*this, *offers);

  for (const LetterInfo& letter : Social.Letters) {
    static const std::set<std::string, std::less<>> Moments{"welcome", "level", "friendLevel"};
    Require(Moments.contains(letter.When) && !letter.Title.empty(), "a letter needs its moment and a title");
    if (letter.From != 0) Lookup(Npcs, letter.From, &NpcInfo::Id);
    Check(letter.Gives);
  }

  CheckMissions(*this);
  Check(Start.Balances);
  Check(Start.SectionRewards.Reward);
  Require(Start.Energy.SecondsPerPoint > 0 && Start.SectionRewards.SecondsPerReward > 0, "refills need a time");
  for (const int section : Start.AfterTutorial.Sections) Lookup(Sections, section, &SectionInfo::Type);
  for (const std::string& item : Start.AfterTutorial.PlacedItems) Item(item);
}

// Empty amounts pass, but a count of 0 does not: a currency that plays no part must be left out,
// in the starting balances too.
void World::Check(const Amounts& amounts) const {
  for (const auto& [name, count] : amounts) {
    Currency(name);
    Require(count > 0, "an amount of " + name + " is not positive");
  }
}

const CurrencyInfo& World::Currency(std::string_view name) const {
  return Lookup(Currencies, name, &CurrencyInfo::Name);
}
const CurrencyInfo& World::Currency(int id) const { return Lookup(Currencies, id, &CurrencyInfo::Id); }
const ItemInfo& World::Item(std::string_view asset) const { return Lookup(Items, asset, &ItemInfo::Asset); }
const ItemInfo& World::Item(int id) const { return Lookup(Items, id, &ItemInfo::Id); }

// The wide parameter lets a number beyond the range of int find nothing, rather than be cut down
// to some other section's type.
const SectionInfo* World::FindSection(std::int64_t type) const {
  const auto found = std::ranges::find(Sections, type, &SectionInfo::Type);
  return found == Sections.end() ? nullptr : &*found;
}

const std::string& PromotionInfo::PriceTextIn(const std::string& language) const {
  const std::string* named = Find(PriceTexts, language);
  return named != nullptr ? *named : PriceText;
}

}  // namespace Plumtide::Server
