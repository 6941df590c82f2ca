// The catalog's rules that need no screen: which pages a book holds, and which currencies the top bar shows.

#include <gmock/gmock.h>

#include "clubhouse/catalog/ui/CatalogPopUp.h"
#include "support/CatalogSamples.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;
using Plumtide::Services::Clubhouse::Catalog::Domain::ReactiveCostData;

namespace Testing {
namespace {

using namespace Plumtide;
using namespace Plumtide::Scenes::Clubhouse;
using Services::Clubhouse::Catalog::Proxy::CatalogPageCollection;
using Services::Clubhouse::Catalog::Proxy::CatalogPageData;

// The pages are numbered from 0 and hold nothing else, which is enough to see which of them land
// in a window.
std::shared_ptr<CatalogPageCollection> WithPages(int count) {
  auto collection = std::make_shared<CatalogPageCollection>();
  for (int page = 0; page < count; ++page) {
    collection->Pages.push_back(std::make_shared<CatalogPageData>(CatalogPageData{.PageIndex = page}));
  }
  return collection;
}

/// The page number in each slot of the window, -1 for an empty one.
std::vector<int> Numbers(const CatalogPageWindow& window) {
  std::vector<int> numbers;
  for (const auto& page : window) numbers.push_back(page ? page->PageIndex : -1);
  return numbers;
}

struct WindowCase {
  int Pages;
  int Spread;
  std::vector<int> Window;
  bool Left;
  bool Right;
};

// Slot i of the six holds page 2 * spread - 2 + i, if there is one: with 6 pages at spread 2 the
// window starts at page 2 and its last two slots stay empty. The open pages are slots 2 and 3, so
// turning right needs a page in slot 4 and turning left a spread above 0. A spread of -1 gives the
// same window as spread 0.
TEST(CatalogBooks, HoldThePagesBeforeAtAndAfterTheSpreadAndTurnWhereThereAreMore) {
  const std::vector<WindowCase> cases{
      {3, 0, {-1, -1, 0, 1, 2, -1}, false, true},   {3, 1, {0, 1, 2, -1, -1, -1}, true, false},
      {2, 0, {-1, -1, 0, 1, -1, -1}, false, false}, {1, 0, {-1, -1, 0, -1, -1, -1}, false, false},
      {6, 2, {2, 3, 4, 5, -1, -1}, true, false},    {6, -1, {-1, -1, 0, 1, 2, 3}, false, true},
  };
  const ReactiveProperty<int> unclaimed{0};
  for (const WindowCase& test : cases) {
    CatalogBookModel model(unclaimed);
    model.SetItems(WithPages(test.Pages), true);
    // Set after the items, so the window and both flags have to follow a change of the spread
    // alone.
    model.PageIndex = test.Spread;
    const std::string label = fmt::format("{} pages at spread {}", test.Pages, test.Spread);
    EXPECT_EQ(Numbers(*model.CurrentPageData), test.Window) << label;
    EXPECT_EQ(*model.CanTurnPageLeft, test.Left) << label;
    EXPECT_EQ(*model.CanTurnPageRight, test.Right) << label;
  }
}

TEST(CatalogBooks, AWindowIsANewOneEachTimeSoThatTheViewAlwaysBindsIt) {
  const ReactiveProperty<int> unclaimed{0};
  CatalogBookModel model(unclaimed);
  int windows = 0;
  const Object listener;
  // Subscribing reports nothing by itself and each SetItems reports once, hence exactly two,
  // although both windows show the same page numbers.
  model.CurrentPageData.Changed().Subscribe(&listener, [&](const auto&) { ++windows; });
  model.SetItems(WithPages(3), true);
  model.SetItems(WithPages(3), true);
  EXPECT_EQ(windows, 2);
}

TEST(CatalogTopBar, ShowsSuppliesForCraftedCollectionsCoinsAndDiamondsForBoughtOnesAndNoneOtherwise) {
  CatalogSamples samples;
  const auto priced = [&](CurrencyType currency) {
    // The purse is empty and the price is 100, so the currencies are chosen without regard to
    // whether the player can pay.
    const auto purse = std::make_shared<CatalogSamples::Purse>(0);
    const Services::Clubhouse::Catalog::Domain::Data::CatalogItemData data{
        .ClubItemData = std::make_shared<Services::Clubhouse::Catalog::Domain::ClubItemData>(), .MaxAmount = 1};
    return Make<CatalogSamples::Item>(
        data, CatalogSamples::Item::CostList{Make<ReactiveCostData>(currency, purse, 100)}, 0, samples.Level);
  };
  const auto free = [&] {
    const Services::Clubhouse::Catalog::Domain::Data::CatalogItemData data{
        .ClubItemData = std::make_shared<Services::Clubhouse::Catalog::Domain::ClubItemData>(), .MaxAmount = 1};
    return Make<CatalogSamples::Item>(data, CatalogSamples::Item::CostList{}, 0, samples.Level);
  };
  // The collection gets its entity but no pages, so the choice rests on the entity's items.
  const auto of = [](std::shared_ptr<CatalogSamples::Collection> entity) {
    auto collection = std::make_shared<CatalogPageCollection>();
    collection->CatalogCollectionEntity = std::move(entity);
    return CatalogPopUpPresenter::GetDefaultCurrenciesForItem(collection);
  };
  using enum CurrencyType;
  // The bar shows Supplies here, not the log that the item itself costs.
  EXPECT_THAT(of(samples.NewCollection(1, 1, {priced(WoodenLog)})), testing::ElementsAre(Supplies));
  EXPECT_THAT(of(samples.NewCollection(2, 1, {priced(Coins)})), testing::ElementsAre(Coins, Diamonds));
  EXPECT_THAT(of(samples.NewCollection(3, 1, {priced(Diamonds)})), testing::ElementsAre(Coins, Diamonds));
  EXPECT_THAT(of(samples.NewCollection(4, 1, {free()})), testing::IsEmpty());
  const auto owned = priced(Coins);
  // The item's maximum is 1, so owning one leaves nothing to buy, and its price no longer brings
  // up any currency.
  owned->OwnedAmount = 1;
  EXPECT_THAT(of(samples.NewCollection(5, 1, {owned})), testing::IsEmpty());
  EXPECT_THAT(CatalogPopUpPresenter::GetDefaultCurrenciesForItem(nullptr), testing::IsEmpty());
}

}  // namespace
}  // namespace Testing
