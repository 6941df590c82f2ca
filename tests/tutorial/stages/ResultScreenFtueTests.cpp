/*
 * Checks the rule by which the result screen decides that a player has won everything. Each case
 * fills a FtueResultService with a prize, an instant bundle and the currencies won, as its flags
 * say, and compares HasWonAllRewards with the expected answer. BundleOf builds the bundles as
 * nodes of a shop graph, which the test keeps alive while the rule is evaluated.
 */
#include <gmock/gmock.h>

#include "shop/catalog/ShopGraph.h"
#include "support/FakeInventory.h"
#include "tutorial/rounds/FtueResultService.h"
#include "tutorial/stages/ResultScreenFtue.h"

using CV::Framework::Shop::Data::Entities::Bundle;
using CV::Framework::Shop::Data::Entities::Item;
using CV::Framework::Shop::Data::Entities::ShopGraph;

namespace Testing {
namespace {

using namespace CV::Framework::Shop;
using CV::Framework::Inventory::MerchandiseType;
using Plumtide::Scenes::FTUE::ResultScreen::UI::HasWonAllRewards;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;
using Plumtide::Services::FTUE::FtueResultService;

/// A bundle of the shop, with an item for each (id, amount).
std::shared_ptr<Bundle> BundleOf(const std::shared_ptr<ShopGraph>& graph, std::int64_t id,
                                 const std::vector<std::pair<std::int64_t, std::int64_t>>& items) {
  auto bundleNode = std::make_unique<Bundle>();
  bundleNode->Id = id;
  auto& bundle = graph->Add(std::move(bundleNode));
  for (std::size_t index = 0; index < items.size(); ++index) {
    auto line = std::make_unique<Item>();
    // Keeps ids in the graph apart: bundle 2 gets items 20, 21 and 22. This holds for up to ten
    // items a bundle; an eleventh would get 30, the first item id of bundle 3.
    line->Id = id * 10 + static_cast<std::int64_t>(index);
    line->ExternalItemId = items[index].first;
    line->Amount = items[index].second;
    // Ids below 100 become money and the others goods, so the furniture's 4711 is not asked for as
    // a currency.
    line->Type = line->ExternalItemId < 100 ? MerchandiseType::PlayMoney : MerchandiseType::GameItem;
    ShopGraph::Link(bundle, graph->Add(std::move(line)));
  }
  // Add gives a reference, but the service takes shared ownership, so the node is looked up again
  // as a shared pointer.
  return std::dynamic_pointer_cast<Bundle>(graph->Find(bundle.Id));
}

// One row of the table. Won holds the amount per currency, and a currency left out of it was not
// won at all.
struct Case {
  std::string Name;
  bool PrizeWon;
  bool HasBundle;
  CV::OrderedMap<CurrencyType, std::int64_t> Won;
  bool Expected;
};

// Of the stage's bundle: 500 coins, 10 supplies, and a piece of furniture that is no currency.
class AllRewards : public testing::TestWithParam<Case> {};

TEST_P(AllRewards, AskForThePrizeAndEveryCurrencyOfTheBundleInFull) {
  const Case& test = GetParam();
  const auto graph = ShopGraph::Create();
  FtueResultService results;
  FakeInventory inventory;
  // The prize bundle has no items, as only its presence matters to these cases.
  if (test.PrizeWon) results.SetItemPrizeBundle(BundleOf(graph, 1, {}));
  if (test.HasBundle) {
    results.SetFtueInstantBundle(BundleOf(graph, 2,
                                          {{static_cast<std::int64_t>(CurrencyType::Coins), 500},
                                           {static_cast<std::int64_t>(CurrencyType::Supplies), 10},
                                           {4711, 1}}));
  }
  results.SetCurrencies(test.Won);
  EXPECT_EQ(HasWonAllRewards(results, inventory), test.Expected);
}

// More than the bundle's amount is enough, 12 supplies for 10, but 499 coins for 500 are not.
// Without a bundle no currency is asked for, so the prize alone decides.
INSTANTIATE_TEST_SUITE_P(
    ResultScreen, AllRewards,
    testing::Values(
        Case{"Everything", true, true, {{CurrencyType::Coins, 500}, {CurrencyType::Supplies, 12}}, true},
        Case{"OneCurrencyShort", true, true, {{CurrencyType::Coins, 499}, {CurrencyType::Supplies, 10}}, false},
        Case{"OneCurrencyMissing", true, true, {{CurrencyType::Coins, 500}}, false},
        Case{"NoPrize", false, true, {{CurrencyType::Coins, 500}, {CurrencyType::Supplies, 10}}, false},
        Case{"PrizeWithoutABundle", true, false, {}, true}),
    [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace Testing
