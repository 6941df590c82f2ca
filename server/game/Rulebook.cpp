/*
 * Reads the rules of bingo from modes.json, works out where each pattern can lie on a card and
 * refuses rules that cannot be played. Load parses the file, fills the Callable and Combos of the
 * modes with placements and then runs Check, which throws on the first fault it finds. After that
 * the lookups and the weighted draws only read the rules. The draws lean on what Check has
 * established, such as one weight for each card type.
 */
#include "server/game/Rulebook.h"

#include <numeric>

#include "game/round/domain/Pattern.h"
#include "platform/core/Random.h"
#include "protocol/game/CardsAndPowerUps.h"
#include "server/game/BingoCard.h"

namespace Plumtide::Server {
namespace {

// The number of the last power-up is also the count of weights that Check asks for, so the enum
// has to grow together with the protocol's numbering.
static_assert(static_cast<int>(PowerUp::FreeCollectibles) == Nio::LastPowerUp, "the client knows each power-up");

void Require(bool holds, std::string_view fault) {
  if (!holds) throw std::runtime_error(fmt::format("the rules are faulty: {}", fault));
}

int Sum(const std::vector<int>& weights) { return std::accumulate(weights.begin(), weights.end(), 0); }

/// The place of one of the weights, from 1.
int Draw(const std::vector<int>& weights) {
  // Takes one weight after another off the drawn number until it falls below zero. With weights 3
  // and 1, a draw of 2 gives -1 at once and so place 1, while 3 gives 0, then -1, and so place 2.
  // A weight of 0 cannot end the loop, so its place is never drawn.
  int place = 0;
  for (int left = Random::Range(0, Sum(weights)); left >= 0; ++place) left -= weights.at(place);
  return place;
}

void PlacePatterns(ModeInfo& mode, const std::vector<PatternInfo>& patterns) {
  for (const PatternInfo& pattern : patterns) {
    Scenes::Game::Domain::Pattern shape;
    shape.Layout = pattern.Rows();
    Require(!shape.BitMasks().empty(), pattern.Name + " does not fit on a card");
    auto& placements = mode.IsCalled(pattern) ? mode.Callable : mode.Combos;
    for (const int mask : shape.BitMasks()) placements.push_back({pattern.Name, mask, pattern.Points});
  }
}

void CheckPrices(const World& world, const Amounts& prices) {
  Require(!prices.empty(), "something has no price");
  for (const auto& [currency, amount] : prices) {
    Require(!world.Currency(currency).IsComponent() && amount >= 0, "cards and rolls cost coins, energy or diamonds");
  }
}

void CheckMode(const World& world, const ModeInfo& mode) {
  Require(mode.SecondsPerBall > 0 && mode.Bingos > 0 && !mode.Callable.empty(), mode.Name + " cannot be played");
  Require(!mode.PayoutOf(1).empty(), mode.Name + " pays nothing for first place");
  for (const ModeInfo::Payout& payout : mode.Payouts) {
    Require(payout.Pays.size() == 1, "a rank pays one currency");
    world.Check(payout.Pays);
  }
}

}  // namespace

// A slash opens a new row, so 10/01 becomes {1, 0} and {0, 1}. Any other mark than 1 counts as 0.
std::vector<std::vector<std::uint8_t>> PatternInfo::Rows() const {
  std::vector<std::vector<std::uint8_t>> rows(1);
  for (const char mark : Layout) {
    if (mark == '/') {
      rows.emplace_back();
    } else {
      rows.back().push_back(mark == '1' ? 1 : 0);
    }
  }
  for (const auto& row : rows) Require(row.size() == rows.front().size(), Name + " has rows of different lengths");
  return rows;
}

bool ModeInfo::IsCalled(const PatternInfo& pattern) const { return std::ranges::count(Calls, pattern.Name) > 0; }

// Walks down the payouts, using up the ranks that each one covers. With payouts for 1, 2 and 3
// ranks, rank 4 leaves 3, then 1, then -2, and gets the third. Ranks count from 1, and one past
// the last payout earns nothing.
Amounts ModeInfo::PayoutOf(int rank) const {
  for (const Payout& payout : Payouts) {
    rank -= payout.Ranks;
    if (rank <= 0) return payout.Pays;
  }
  return {};
}

std::shared_ptr<Rulebook> Rulebook::Load(const World& world) {
  auto rules = std::make_shared<Rulebook>(FromJson<Rulebook>(World::ReadFile("modes.json")));
  for (ModeInfo& mode : rules->Modes) PlacePatterns(mode, rules->Patterns);
  // Has to follow the placing, since a mode without Callable placements is refused.
  rules->Check(world);
  return rules;
}

void Rulebook::Check(const World& world) const {
  Require(PrizeSeconds > 0, "prizes must stay for some time");
  Require(!CardTypes.empty() && std::ssize(CardTypes) <= Nio::LastCardType, "the client knows four card types");
  for (const PackInfo& pack : Packs) {
    Require(pack.Weights.size() == CardTypes.size() && Sum(pack.Weights) > 0,
            pack.Name + " needs a weight for each card type");
    CheckPrices(world, pack.Prices);
  }
  Require(std::ssize(PowerUps.Weights) == static_cast<int>(PowerUp::FreeCollectibles), "each power-up needs a weight");
  CheckPrices(world, PowerUps.FirstRollPrice);
  CheckPrices(world, PowerUps.RerollPrice);
  world.Check(Consolation);
  world.Check(PerPartyMember);
  for (const ModeInfo& mode : Modes) {
    // FindMode returns the first mode with the id, so a later duplicate finds another mode than
    // itself.
    Require(FindMode(mode.Id) == &mode, mode.Name + " has the id of another mode");
    CheckMode(world, mode);
  }
}

const ModeInfo* Rulebook::FindMode(std::int64_t id) const {
  const auto found = std::ranges::find(Modes, id, &ModeInfo::Id);
  return found == Modes.end() ? nullptr : &*found;
}

const std::string& PackInfo::NameIn(const std::string& language) const {
  const std::string* named = Find(Names, language);
  return named != nullptr ? *named : Name;
}

const PackInfo* Rulebook::FindPack(int id) const {
  return id >= 1 && id <= std::ssize(Packs) ? &Packs[id - 1] : nullptr;
}

std::vector<int> Rulebook::DealCardTypes(const PackInfo& pack, int count) const {
  std::vector<int> types(count);
  std::ranges::generate(types, [&] { return Draw(pack.Weights); });
  return types;
}

std::vector<int> Rulebook::RollPowerUps(const ModeInfo& mode) const {
  // A copy, because the change below holds for this mode alone.
  std::vector<int> weights = PowerUps.Weights;
  // An instant bingo never fills a whole card.
  if (std::ranges::all_of(mode.Callable, [](const Placement& placement) { return placement.Mask == FullCard; })) {
    // InstantBingo is 4, so its weight lies at index 3.
    weights[static_cast<int>(PowerUp::InstantBingo) - 1] = 0;
  }
  std::vector<int> powerUps(PowerUps.PerRound);
  std::ranges::generate(powerUps, [&] { return Draw(weights); });
  return powerUps;
}

}  // namespace Plumtide::Server
