/*
 * Checks how a cost compares the amount held with the amount needed, both as a live value and as a
 * plain one.
 */
#include <gtest/gtest.h>

#include "framework/core/extensions/ReactiveCustomExtensions.h"
#include "ui/currency/CurrencyData.h"
#include "ui/currency/ReactiveCostData.h"

using CV::Framework::Core::Extensions::Convert;
using Plumtide::Services::Clubhouse::Catalog::Domain::CostData;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyData;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;
using Plumtide::Services::Clubhouse::Catalog::Domain::ReactiveCostData;

namespace Plumtide {
namespace {

TEST(Cost, FollowsTheLiveAmountWithItsProgressBeforeAndAfter) {
  ReactiveProperty<int> held(50);
  const auto cost = Make<ReactiveCostData>(CurrencyType::Energy, Convert<std::int64_t>(held), 200);
  std::vector<std::tuple<bool, float, float>> seen;
  cost->NewProgress().Subscribe(cost.get(),
                                [&](float now) { seen.emplace_back(*cost->CanAfford(), *cost->OldProgress(), now); });

  // Each progress is held / 200: 150 gives 0.75, while 250 and 400 are both capped at 1, so 400
  // sends nothing. -1 is raised to 0. The first entry comes from subscribing.
  for (const int amount : {150, 250, 400, -1}) held = amount;
  EXPECT_EQ(seen, (decltype(seen){{false, 0.25f, 0.25f}, {false, 0.25f, 0.75f}, {true, 0.75f, 1}, {false, 1, 0}}));
}

TEST(Cost, OfNothingIsComplete) {
  const auto cost = Make<ReactiveCostData>(CurrencyType::Coins, std::make_shared<ReactiveProperty<std::int64_t>>(), 0);
  EXPECT_TRUE(*cost->CanAfford());
  // Zero of zero counts as full, not as a division by zero.
  EXPECT_EQ(*cost->NewProgress(), 1);
}

TEST(Cost, IsComparedByWhatIsNeeded) {
  const CurrencyData price{CurrencyType::Coins, 10};
  const CostData affordable{price, 10};
  const CostData tooDear{price, 9};
  EXPECT_TRUE(affordable.CanAfford());
  EXPECT_FALSE(tooDear.CanAfford());
  // Equal in price; the held amounts 10 and 9 do not matter.
  EXPECT_TRUE(affordable == tooDear);
  EXPECT_FALSE(affordable == price);
  EXPECT_FALSE(price == affordable);
}

}  // namespace
}  // namespace Plumtide
