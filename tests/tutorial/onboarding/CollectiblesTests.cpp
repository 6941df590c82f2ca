/*
 * Checks which prices count as collectible and which collections show such prices. Items are built
 * from lists of currencies over a fake inventory, and collections from those items with an unlock
 * level, measured against one fixed player level.
 */
#include <gmock/gmock.h>

#include "support/FakeInventory.h"
#include "tutorial/onboarding/Collectibles.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::Data::CatalogCollectionData;
using Plumtide::Services::Clubhouse::Catalog::Domain::Data::CatalogItemData;
using Plumtide::Services::Clubhouse::Catalog::Domain::Entity::CatalogCollectionEntity;
using Plumtide::Services::Clubhouse::Catalog::Domain::Entity::CatalogCollectionPtr;
using Plumtide::Services::Clubhouse::Catalog::Domain::Entity::CatalogItemEntity;
using Plumtide::Services::Clubhouse::Catalog::Domain::Entity::CatalogItemPtr;
using Plumtide::Services::Clubhouse::Catalog::Domain::Entity::PlayerLevel;

namespace Testing {
namespace {

using namespace Plumtide::Services::Clubhouse::Catalog;
using namespace Plumtide::Scenes::Onboarding;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;
using enum Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

struct CollectibleCosts : testing::Test {
  CatalogItemPtr Item(std::vector<CurrencyType> currencies) {
    CatalogItemEntity::CostList costs;
    for (const CurrencyType currency : currencies) {
      // The cost watches the inventory's own amount of that currency. The price of 1 is arbitrary,
      // as the checks below go by the kind of currency.
      costs.push_back(std::make_shared<Plumtide::Services::Clubhouse::Catalog::Domain::ReactiveCostData>(
          currency, inventory.GetCurrencyProperty(currency), 1));
    }
    return Make<CatalogItemEntity>(CatalogItemData{}, std::move(costs), 0, level);
  }

  CatalogCollectionPtr Collection(std::vector<CatalogItemPtr> items, int unlockLevel = 0) {
    return Make<CatalogCollectionEntity>(CatalogCollectionData{.UnlockLevel = unlockLevel}, std::move(items), level);
  }

  FakeInventory inventory;
  // Collections unlock at 0 by default and so are open at level 3; one that asks for 4 is locked.
  PlayerLevel level{std::int16_t{3}};
};

// The first result is an index into the costs, so {Supplies, Carps} gives 1 and a list without
// collectibles gives nothing. Being crafted is stricter: there must be a collectible and neither
// Coins nor Diamonds. Supplies do no harm, so {Supplies, Carps} is crafted while {Diamonds,
// WoodenLog} is not.
TEST_F(CollectibleCosts, AreAllButCoinsDiamondsAndSupplies) {
  const struct {
    std::vector<CurrencyType> Costs;
    std::optional<std::size_t> FirstCollectible;
    bool Crafted;
  } cases[] = {
      {{Coins, Diamonds, Supplies}, std::nullopt, false},
      {{TimberPlanks, WoodenLog}, 0, true},
      {{Supplies, Carps}, 1, true},
      {{Diamonds, WoodenLog}, 1, false},
      {{Coins, Fireworks}, 1, false},
      {{}, std::nullopt, false},
  };
  for (const auto& [costs, first, crafted] : cases) {
    const auto item = Item(costs);
    EXPECT_EQ(FirstCollectibleCost(*item), first);
    EXPECT_EQ(IsCraftedFromCollectibles(*item), crafted);
  }
}

TEST_F(CollectibleCosts, AreShownByAnUnlockedCollectionWithAPieceCraftedFromThem) {
  EXPECT_FALSE(ShowsCollectibleCosts(*Collection({Item({Coins}), Item({Diamonds, Supplies})})));
  // Its book would have no cost to outline, and the onboarding could not end.
  EXPECT_FALSE(ShowsCollectibleCosts(*Collection({Item({Coins}), Item({Coins, MetalBar})})));
  // One crafted piece is enough: the first item costs Coins as well, but the second needs only
  // Supplies and MetalBar.
  EXPECT_TRUE(ShowsCollectibleCosts(*Collection({Item({Coins, MetalBar}), Item({Supplies, MetalBar})})));
  // The piece qualifies, but the collection unlocks at 4 and the player is at 3.
  EXPECT_FALSE(ShowsCollectibleCosts(*Collection({Item({MetalBar})}, 4)));
}

}  // namespace
}  // namespace Testing
