/*
 * Checks how SelectDisplayedItems picks the catalog items for the results screen from groups
 * sorted by progress. The fixture makes items with consecutive bundle ids, a separate range for
 * each group, so a list of ids tells both which items were chosen and in what order. The set
 * `viewed` is passed to each call and updated by it, which lets already affordable items take
 * turns.
 */
#include <gmock/gmock.h>

#include "game/results/ui/CatalogOverview.h"
#include "support/CatalogSamples.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::Entity::CatalogItemPtr;

namespace Testing {
namespace {

using namespace Plumtide::Scenes::Results::UI::ResultsScreen::ResultSections::CatalogOverview;
using State = CatalogItemProgressState;

class CatalogChoice : public testing::Test {
 protected:
  /// Items whose bundle ids count on from `first`.
  std::vector<CatalogItemPtr> Items(int count, std::int64_t first) {
    std::vector<CatalogItemPtr> items;
    for (int i = 0; i < count; ++i) {
      Plumtide::Services::Clubhouse::Catalog::Domain::Data::CatalogItemData data{
          .ClubItemData = std::make_shared<Plumtide::Services::Clubhouse::Catalog::Domain::ClubItemData>(),
          .BundleId = first + i};
      items.push_back(Platform::Make<CatalogSamples::Item>(data, CatalogSamples::Item::CostList{}, 0, samples.Level));
    }
    return items;
  }

  // Reduces items to their ids, keeping the order, so that a choice can be compared with plain
  // numbers.
  static std::vector<std::int64_t> Bundles(const std::vector<CatalogItemPtr>& items) {
    std::vector<std::int64_t> ids;
    for (const auto& item : items) ids.push_back(item->CatalogItemData.BundleId);
    return ids;
  }

  CatalogSamples samples;
  std::set<std::int64_t> viewed;
};

TEST_F(CatalogChoice, NewlyAffordableComeFirstAndProgressedKeepTheirPlaces) {
  // Progressed, newly and already affordable items (ids from 100, 200, 300), and what is shown of each kind.
  struct Case {
    // `Most` caps the whole list and `Desired` the places held for progressed items. In the first
    // case 3 progressed and 6 new items leave 10 - 9 = 1 place for the already affordable.
    int Progressed, New, Already, Most, Desired;
    int ShownNew, ShownAlready, ShownProgressed;
  };
  for (const Case& c : {Case{3, 6, 4, 10, 5, 6, 1, 3}, Case{7, 8, 0, 10, 5, 5, 0, 5}, Case{0, 12, 3, 10, 5, 10, 0, 0},
                        Case{2, 0, 9, 10, 5, 0, 8, 2}}) {
    // Ids left from the case before would change which already affordable items come first.
    viewed.clear();
    ItemsByProgress items{{State::Progressed, Items(c.Progressed, 100)},
                          {State::NewBuyable, Items(c.New, 200)},
                          {State::AlreadyBuyable, Items(c.Already, 300)},
                          {State::None, Items(4, 400)}};
    const auto shown = Bundles(SelectDisplayedItems(items, c.Most, c.Desired, viewed));
    std::vector<std::int64_t> expected;
    for (int i = 0; i < c.ShownNew; ++i) expected.push_back(200 + i);
    for (int i = 0; i < c.ShownAlready; ++i) expected.push_back(300 + i);
    for (int i = 0; i < c.ShownProgressed; ++i) expected.push_back(100 + i);
    EXPECT_EQ(shown, expected) << c.Progressed << " " << c.New << " " << c.Already;
  }
}

TEST_F(CatalogChoice, ItemsThatWereAffordableAlreadyTakeTurnsAcrossScreens) {
  const ItemsByProgress items{{State::AlreadyBuyable, Items(4, 1)}};
  EXPECT_THAT(Bundles(SelectDisplayedItems(items, 2, 5, viewed)), testing::ElementsAre(1, 2));
  EXPECT_THAT(Bundles(SelectDisplayedItems(items, 2, 5, viewed)), testing::ElementsAre(3, 4));
  // All four have been viewed by now, so the turn starts over with the first.
  EXPECT_THAT(Bundles(SelectDisplayedItems(items, 2, 5, viewed)), testing::ElementsAre(1, 2));

  viewed = {1, 2, 3};
  // Only 4 is still unviewed and takes the first place; 1 and 2 fill up. The set then starts anew
  // with these three, so 3 drops out of it.
  EXPECT_THAT(Bundles(SelectDisplayedItems(items, 3, 5, viewed)), testing::ElementsAre(4, 1, 2));
  EXPECT_THAT(viewed, testing::ElementsAre(1, 2, 4));
}

TEST_F(CatalogChoice, ItemsThatTheRoundDidNotTouchAreShownOnlyWhenNothingElseIs) {
  ItemsByProgress items{{State::None, Items(12, 1)}};
  EXPECT_EQ(SelectDisplayedItems(items, 10, 5, viewed).size(), 10u);
  items[State::Progressed] = Items(1, 50);
  // The single progressed item stands alone: the nine free places are not filled with untouched
  // ones.
  EXPECT_THAT(Bundles(SelectDisplayedItems(items, 10, 5, viewed)), testing::ElementsAre(50));
}

}  // namespace
}  // namespace Testing
