// The catalog's page pool: which layout a page takes, and how many copies of each there are.

#include <gmock/gmock.h>

#include "clubhouse/ClubhouseInstaller.h"
#include "clubhouse/catalog/ui/CatalogPagePool.h"
#include "social/SocialInstaller.h"
#include "support/CatalogSamples.h"
#include "support/Frames.h"
#include "support/LogWatch.h"
#include "ui/SharedUiTest.h"

namespace Testing {
namespace {

using namespace Plumtide::Scenes::Clubhouse;
using Plumtide::Services::Clubhouse::Catalog::CatalogPageData;

/// Two layouts of four places, in two copies each, and one of a single place in one copy.
class CatalogPagePools : public SharedUiTest {
 protected:
  CatalogPagePools() {
    RegisterClubhouseViews();
    Plumtide::Services::Friends::RegisterSocialViews();
    Enter();
    pool = Show(R"(Item {
      View {
        type: "CatalogPagePool"
        property var pageGroups: [
          { itemCount: 4, page: "MetaGameUI/Catalog/CatalogPage4", copies: 2 },
          { itemCount: 4, page: "MetaGameUI/Catalog/CatalogPage4Staggered", copies: 2 },
          { itemCount: 1, page: "MetaGameUI/Catalog/CatalogPage1", copies: 1 }
        ]
      }
    })")
               ->GetComponent<CatalogPagePool>();
  }

  /// A page of a collection whose id is 0, so that the page's number picks its layout.
  CatalogPageData Page(int places, int number) {
    return {.Collection = collection,
            .PageIndex = number,
            .Items = std::vector<Plumtide::Services::Clubhouse::Catalog::CatalogItemPtr>(places)};
  }

  int Made() const { return static_cast<int>(pool->GetNode().GetComponentsInChildren<CatalogPageComponent>().size()); }

  CatalogSamples samples;
  std::shared_ptr<CatalogSamples::Collection> collection = samples.NewCollection(0, 1, {});
  Ref<CatalogPagePool> pool;
};

TEST_F(CatalogPagePools, AreMadeOnlyAsTheBooksNeedThemUpToTheStockOfEachLayout) {
  EXPECT_EQ(Made(), 0);
  const auto first = pool->GetPageComponent(Page(4, 0));
  const auto second = pool->GetPageComponent(Page(4, 2));
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(Made(), 2);
  // Both copies of the first layout are out.
  EXPECT_FALSE(pool->GetPageComponent(Page(4, 4)));
  EXPECT_EQ(Made(), 2);

  // Given back twice, a copy is in the pool once, and is given out again rather than a new one made.
  pool->ReturnPageComponent(first);
  pool->ReturnPageComponent(first);
  EXPECT_EQ(pool->GetPageComponent(Page(4, 4)), first);
  EXPECT_FALSE(pool->GetPageComponent(Page(4, 6)));
  EXPECT_EQ(Made(), 2);
}

TEST_F(CatalogPagePools, TakeTheLayoutsOfTheirNumberOfPlacesInTurn) {
  const auto even = pool->GetPageComponent(Page(4, 0));
  const auto odd = pool->GetPageComponent(Page(4, 1));
  const auto single = pool->GetPageComponent(Page(1, 7));
  ASSERT_TRUE(even && odd && single);
  EXPECT_EQ(even->VariationIndex, 0);
  EXPECT_EQ(odd->VariationIndex, 1);
  EXPECT_EQ(single->VariationIndex, 0);
  EXPECT_EQ(even->ItemCount(), 4);
  EXPECT_EQ(single->ItemCount(), 1);
  // The staggered layout sets its places otherwise.
  EXPECT_NE(even->ItemComponents()[0]->GetNode().LocalPosition(), odd->ItemComponents()[0]->GetNode().LocalPosition());
  // No layout has two places, and the single one has but one copy.
  EXPECT_FALSE(pool->GetPageComponent(Page(2, 0)));
  EXPECT_FALSE(pool->GetPageComponent(Page(1, 0)));
}

TEST_F(CatalogPagePools, AreNoneWhereTheTemplateHasAnotherNumberOfPlaces) {
  ExpectError("is no catalog page of 2 places");
  const auto faulty = Show(R"(Item {
    View { type: "CatalogPagePool"; property var pageGroups: [{ itemCount: 2, page: "MetaGameUI/Catalog/CatalogPage1", copies: 1 }] }
  })")
                          ->GetComponent<CatalogPagePool>();
  EXPECT_FALSE(faulty->GetPageComponent(Page(2, 0)));
  StepFrames();
  EXPECT_TRUE(faulty->GetNode().GetComponentsInChildren<CatalogPageComponent>().empty());
}

}  // namespace
}  // namespace Testing
