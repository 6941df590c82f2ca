/*
 * Checks how bundle contents are summed and how a reward is put into words.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/core/CurrentContainer.h"
#include "support/FakeInventory.h"
#include "ui/bag/ShopExtensions.h"

namespace Plumtide::PlatformClient::Extensions::ShopExtensions {
namespace {

using enum CV::Framework::Inventory::MerchandiseType;

TEST(ShopExtensions, SumsBundlesByTypeAndIdInTheOrderOfFirstAppearance) {
  struct Contents {
    std::vector<const BundleContentItem*> Items() const { return {&First, &Second}; }
    BundleContentItem First;
    BundleContentItem Second;
  };
  const Contents small{{PlayMoney, 2, 100}, {GameItem, 2, 1}};
  const Contents large{{Experience, 0, 5}, {PlayMoney, 2, 100}};
  // PlayMoney 2 is in both bundles and becomes 100 + 100 = 200 in its first place. GameItem 2
  // shares just the id, so it stays an entry of its own.
  EXPECT_THAT(GetBundleContent(std::vector{&small, &large}).Items,
              testing::ElementsAre(BundleContentItem{PlayMoney, 2, 200}, small.Second, large.First));
}

TEST(ShopExtensions, NamesARewardAsTheInventoryDoes) {
  const auto scene = Make<Platform::Container>();
  // GetRewardedItemInfo is given no container, so the current one has to be set before it is
  // called.
  CurrentContainer::DiContainer = scene;
  scene->Bind<Testing::FakeInventory>();
  const auto chair = scene->Resolve<Testing::FakeInventory>()->Items[7] =
      std::make_shared<Services::Clubhouse::Catalog::Domain::ClubItemData>();
  chair->AssetName = "chair";

  EXPECT_EQ(GetRewardedItemInfo({CollectableComponent, 202, 3}), "Dice, 3");
  EXPECT_EQ(GetRewardedItemInfo({GameItem, 7, 1}), "chair, 1");
  // Id 8 is not in the inventory, so the name of the type stands in.
  EXPECT_EQ(GetRewardedItemInfo({GameItem, 8, 1}), "GameItem, 1");
}

}  // namespace
}  // namespace Plumtide::PlatformClient::Extensions::ShopExtensions
