/*
 * Tests how raw product records become a linked shop of bundles, items, prices and categories.
 * ShopCatalog collects the records and gives out their ids, Convert builds the whole model from
 * them, and Update changes a model that exists already. The results are read through IShopModel,
 * which the converter fills. Most tests put odd input in, such as cycles, unknown types, missing
 * products or negative prices, and check both what is logged and what is still built.
 */
#include <gmock/gmock.h>

#include "shop/catalog/Availability.h"
#include "shop/catalog/EntityFactory.h"
#include "shop/catalog/EqualityComparers.h"
#include "shop/catalog/ShopConfig.h"
#include "shop/catalog/ShopModel.h"
#include "shop/catalog/ShopModelConverter.h"
#include "support/Buses.h"
#include "support/LogWatch.h"
#include "support/ShopCatalog.h"

namespace Testing {
namespace {

using namespace CV::Framework::Shop;
using namespace CV::Framework::Shop::Data::Conversion;
using namespace CV::Framework::Shop::Data::Constraints;
using namespace CV::Framework::Shop::Data::Entities;
using testing::ElementsAre;
using testing::IsEmpty;

template <class T>
std::vector<std::int64_t> IdsOf(const EntityList<T>& entities) {
  std::vector<std::int64_t> ids;
  for (const auto& entity : entities) ids.push_back(entity->Id);
  return ids;
}

// The 10200 in the config is the category that the model looks for as the in-game shop.
class ShopCatalogs : public testing::Test, protected Buses {
 protected:
  ShopCatalogs() {
    Services->Bind<ShopModel>();
    Services->Bind<EntityFactory>();
    Services->BindInstance(std::make_shared<ShopConfig>(10200));
  }

  void Convert() { converter->Convert(*catalog.Message.rootCategories, *catalog.Message.products); }
  IShopModel& Shop() { return *Services->Resolve<IShopModel>(); }
  // 100 of item 2. The weight decides the place among siblings, lower first.
  std::int64_t Coins(int weight) { return catalog.Line(MerchandiseType::PlayMoney, 2, 100, weight); }

  ShopCatalog catalog;
  std::shared_ptr<ShopModelConverter> converter = Services->Create<ShopModelConverter>();
};

TEST_F(ShopCatalogs, SharedNodesAndCyclesAreLinkedOnceAndOutliveTheNextCatalog) {
  // Created with weights out of order, so that the sorting shows. No root leads to the last one,
  // and so it never enters the shop.
  const auto heavy = Coins(5), light = Coins(1), middle = Coins(3), unreached = Coins(0);
  const auto inner = catalog.Bundle({middle});
  const auto outer = catalog.Bundle({heavy, inner, light, 999});
  // Closes a cycle: outer holds inner, and inner holds outer. A conversion that followed children
  // blindly would not end.
  catalog[inner].children->push_back(outer);
  const auto first = catalog.Category(7, {outer}), second = catalog.Category(8, {outer});
  catalog.Root(Data::Raw::CategoryType::Rewards, {first, second});
  ExpectError("There is no product 999");
  Convert();

  const auto bundle = Shop().TryGetEntity<Bundle>(outer);
  EXPECT_FALSE(Shop().TryGetEntity(unreached));
  EXPECT_FALSE(Shop().TryGetEntity<Bundle>(first));
  // An empty catalog clears the shop, but the bundle held here keeps its links. Its items include
  // the one inside the nested bundle, sorted by weight 1, 3, 5, and each parent is listed once.
  converter->Convert({}, {});
  EXPECT_FALSE(Shop().TryGetEntity(outer));
  EXPECT_THAT(IdsOf(bundle->Items()), ElementsAre(light, middle, heavy));
  EXPECT_THAT(IdsOf(bundle->Parents()), ElementsAre(first, inner, second));
}

TEST_F(ShopCatalogs, AnUpdateRemovesAddsAndRelinksInPlace) {
  const auto a = Coins(0), b = Coins(0), gone = Coins(0);
  const auto id = catalog.Bundle({a, b, gone});
  catalog.Root(Data::Raw::CategoryType::Rewards, {id});
  Convert();
  const auto bundle = Shop().TryGetEntity<Bundle>(id);

  const auto c = Coins(0);
  catalog[id].children = {{c, a}};
  catalog[id].purchaseLimit = {.value = 0};
  // The arguments are the added records, the changed ones and the removed ids. The bundle fetched
  // before the update shows the new children, so the entity is changed and not replaced. b stays
  // in the shop without a parent, as it was dropped from the bundle but not removed.
  converter->Update({catalog[c]}, {catalog[id]}, {gone});
  EXPECT_THAT(IdsOf(bundle->Children()), ElementsAre(a, c));
  EXPECT_THAT(Shop().TryGetEntity(b)->Parents(), IsEmpty());
  EXPECT_FALSE(Shop().TryGetEntity(gone));
  // A purchase limit of 0 counts as reached from the start.
  EXPECT_TRUE(IsLimitReached(*bundle));
}

TEST_F(ShopCatalogs, OddRecordsAreLoggedAndTheRestIsBuilt) {
  const auto odd = catalog.Add(9, 4), line = catalog.Add(2, 22), simple = catalog.Add(3, 0);
  catalog.Root(Data::Raw::CategoryType::Rewards, {odd, line, simple});
  ExpectError("Unexpected product type in game shop product { id: 1, type: 9, subtype: 4 }");
  ExpectError("Merchandise type not defined 22 in product 2");
  ExpectError("Gameshop price with id 3 not marked as container");
  Convert();
  EXPECT_EQ(Shop().TryGetEntity<Item>(line)->Type, MerchandiseType::Unknown);

  ExpectError("UnknownProduct entity type is unsupported");
  catalog[simple].info.sortWeight = 4;
  // The unsupported record comes first in the list, and the price behind it is still updated.
  converter->Update({}, {catalog[odd], catalog[simple]}, {});
  EXPECT_EQ(Shop().TryGetEntity<Price>(simple)->SortWeight, 4);
}

TEST_F(ShopCatalogs, AMissingProductIsLoggedOnceHoweverManyNameIt) {
  std::vector<std::int64_t> bundles;
  for (int i = 0; i < 40; ++i) bundles.push_back(catalog.Bundle({Coins(0), 999}));
  catalog.Root(Data::Raw::CategoryType::Rewards, {catalog.Category(7, bundles)});
  ExpectError("There is no product 999");
  Convert();
  // 40 bundles name the product, yet one conversion reports it once. The update is a run of its
  // own, and its two bundles add a single further line.
  EXPECT_EQ(CountLogged("There is no product 999"), 1);

  converter->Update({}, {catalog[bundles[0]], catalog[bundles[1]]}, {});
  EXPECT_EQ(CountLogged("There is no product 999"), 2);
}

TEST_F(ShopCatalogs, APriceThatTakesLessThanNothingIsNotOffered) {
  const auto refund =
      catalog.Price({catalog.Line(MerchandiseType::PlayMoney, 2, 10), catalog.Line(MerchandiseType::PlayMoney, 3, -5)});
  const auto fair = catalog.Price({catalog.Line(MerchandiseType::PlayMoney, 3, 10)});
  const auto free = catalog.Price({catalog.Line(MerchandiseType::PlayMoney, 3, 0)});
  const auto id = catalog.Bundle({Coins(0), refund, fair, free});
  catalog.Root(Data::Raw::CategoryType::Rewards, {catalog.Category(7, {id})});
  ExpectError(fmt::format("The price {} takes -5 of item 3, and is not offered", refund));
  Convert();
  EXPECT_THAT(IdsOf(Shop().TryGetEntity<Bundle>(id)->Prices()), ElementsAre(fair, free));

  // A price that an update makes negative is taken off the offer as well.
  catalog[catalog[fair].children->front()].info.value = -1;
  ExpectError(fmt::format("The price {} takes -1 of item 3, and is not offered", fair));
  // Both the changed line and the price that holds it are passed, and the price is checked again
  // with the new value.
  converter->Update({}, {catalog[catalog[fair].children->front()], catalog[fair]}, {});
  EXPECT_THAT(IdsOf(Shop().TryGetEntity<Bundle>(id)->Prices()), ElementsAre(free));
}

TEST_F(ShopCatalogs, TheShopIsLookedForInTheLargestRootFirst) {
  catalog.Root(Data::Raw::CategoryType::GameShop, {catalog.Category(10200, {})});
  const auto wanted = catalog.Category(10200, {});
  // Both roots hold a category 10200, but this one has two children against one, and so it is
  // searched first.
  const auto larger = catalog.Root(Data::Raw::CategoryType::GameShop, {catalog.Category(1, {}), wanted});
  Convert();
  EXPECT_EQ(Shop().InGameShopRootCategory()->Id, larger);
  converter->Convert({}, {});
  // After an empty catalog the model still gives the category that it found last, and logs that
  // the id is missing.
  EXPECT_EQ(Shop().InGameShopCategory()->Id, wanted);
  EXPECT_TRUE(WasLogged("In-Game Shop category not found by id 10200"));
}

TEST_F(ShopCatalogs, ConstraintsNarrowEachOther) {
  using enum Nio::ConstraintType;
  const auto id = catalog.Bundle({});
  // The level ranges overlap as the highest minimum and the lowest maximum: 5 to 10 and 8 to 20
  // give 8 to 10. The empty entry is skipped, and the membership range is worked out separately.
  catalog[id].constraint = {
      {Constraint{level, 5, 10}, std::nullopt, Constraint{level, 8, 20}, Constraint{membership, 50, 350}}};
  catalog.Root(Data::Raw::CategoryType::Rewards, {id});
  Convert();
  const auto bundle = Shop().TryGetEntity<Bundle>(id);
  EXPECT_THAT(GetRequiredLevelRange(*bundle), testing::Optional(testing::Pair(8, 10)));
  EXPECT_THAT(GetRequiredMembershipRange(*bundle), testing::Pair(Membership::Guest, Membership::Vip));
  EXPECT_TRUE(IsMeetAllConstraints(*bundle, 8, Membership::Vip));
  // Level 8 is inside the range and 7 is just below it. In the next check the level fits, and the
  // membership alone fails.
  EXPECT_FALSE(IsMeetAllConstraints(*bundle, 7, Membership::Vip));
  EXPECT_FALSE(IsMeetAllConstraints(*bundle, 8, Membership::SVip));
}

TEST(RawProducts, AreEqualWhateverTheOrderOfTheirChildren) {
  using namespace Data::Conversion::EqualityComparers;
  const RawProduct product{.id = 1, .children = {{2, 3}}}, shuffled{.id = 1, .children = {{3, 2}}};
  EXPECT_TRUE(Equals(product, shuffled));
  // Products that compare as equal must hash alike, or a hashed container would miss them.
  EXPECT_EQ(GetHashCode(product), GetHashCode(shuffled));
  // No list of children and an empty list are different records.
  EXPECT_FALSE(Equals(RawProduct{.id = 1}, RawProduct{.id = 1, .children = std::vector<std::int64_t>()}));
}

}  // namespace
}  // namespace Testing
