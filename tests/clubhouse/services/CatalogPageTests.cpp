/*
 * Checks how catalog collections are laid out into pages and gathered into books. The first test
 * calls the layout function directly with made-up sizes and item counts. The fixture then runs the
 * proxy in a scene with a login model and a catalog model, where books appear once the catalog is
 * loaded and the player is signed in. The last test compares the location config with the world's
 * layout and text assets.
 */
#include "clubhouse/catalog/CatalogProxy.h"
#include "clubhouse/catalog/domain/PTDCategoryType.h"
#include "platform/storage/Files.h"
#include "support/CatalogSamples.h"
#include "support/scene/SceneTest.h"

namespace PTDCategoryType = Plumtide::Services::Clubhouse::Catalog::Domain::PTDCategoryType;
using CV::Framework::SharedModels::Login::LoginState;
using CV::Framework::SharedModels::Login::SharedLoginModel;
using Plumtide::Services::Clubhouse::Catalog::Domain::Entity::CatalogItemPtr;
using Plumtide::Services::Clubhouse::Catalog::Proxy::CatalogProxy;
using Plumtide::Services::Clubhouse::Catalog::Proxy::LayOutPages;
using Plumtide::Services::Clubhouse::Catalog::Signals::CatalogEntitiesLoaded;

namespace Testing {
namespace {

using namespace Plumtide;
using namespace Plumtide::Services::Clubhouse::Catalog;
using testing::ElementsAre;

TEST(CatalogPages, ItemsAreSpreadByTheSizesAndTheCollectionsId) {
  struct Case {
    std::vector<int> Sizes;
    int ItemCount;
    std::int64_t Id;
    /// Used and total places.
    std::string Pages;
  };
  // Nine items in sizes 4 and 6 give 4 + 4 + 1, the last page keeping three places empty. With
  // sizes 2 and 3, ten items alternate as 2 + 3 + 2 + 3 for id 1 but fill five pages of 2 for id
  // 2. The last id does not fit in 32 bits; cast to int it is -1, so its first page has variation
  // index -1.
  const Case cases[]{
      {{4, 6}, 9, 7, "4/4 4/4 1/4 "},
      {{3, 4}, 7, 1, "3/3 4/4 "},
      {{2, 3}, 10, 1, "2/2 3/3 2/2 3/3 "},
      {{2, 3}, 10, 2, "2/2 2/2 2/2 2/2 2/2 "},
      {{2, 3}, 10, 0x1FFFFFFFF, "2/2 3/3 2/2 3/3 "},
  };
  CatalogSamples samples;
  for (const Case& given : cases) {
    std::vector<CatalogItemPtr> items(given.ItemCount);
    for (CatalogItemPtr& item : items) item = samples.NewItem();

    std::string shape;
    std::vector<CatalogItemPtr> placed;
    for (const auto& page : LayOutPages(samples.NewCollection(given.Id, 0, items), given.Sizes)) {
      // Nothing has been placed yet when the first page is looked at, so the header is expected
      // there and on no later page.
      EXPECT_EQ(page->ShowHeader, placed.empty());
      EXPECT_EQ(page->VariationIndex(), page->PageIndex + static_cast<int>(given.Id));
      shape += fmt::format("{}/{} ", page->UsedItemCount, page->TotalPageItemCount());
      std::ranges::copy_if(page->Items, std::back_inserter(placed), [](const auto& item) { return item != nullptr; });
    }
    EXPECT_EQ(shape, given.Pages);
    // With the empty places filtered out, the items must come back complete, without duplicates
    // and in their original order.
    EXPECT_EQ(placed, items);
  }
  // A size of zero is refused even though the single item would fit on the page of 2 before it.
  EXPECT_THROW(LayOutPages(samples.NewCollection(1, 0, {samples.NewItem()}), {2, 0}), std::invalid_argument);
}

struct CatalogBooksTest : SceneTest, CatalogSamples {
  CatalogBooksTest() {
    Services->BindInstance(login);
    Services->BindInstance(model);
    Services->Bind<CatalogProxy>();
    // The login and the model are bound before the scene is entered and the proxy resolved, so the
    // proxy works on the very objects that the tests change.
    EnterScene();
    proxy = Services->Resolve<CatalogProxy>();
    StepFrames(3);
  }

  std::shared_ptr<SharedLoginModel> login = Make<SharedLoginModel>();
  std::shared_ptr<CatalogServiceModel> model = Make<CatalogServiceModel>();
  std::shared_ptr<CatalogProxy> proxy;
};

TEST_F(CatalogBooksTest, AreLaidOutAfterTheSignInByLevelAndWithoutEmptyOnes) {
  // This category has to be reported as not found, while the next line merely tolerates the same
  // message for others.
  ExpectError("Configured catalog category not found: 10101");
  AllowError("Configured catalog category not found: ");
  model->SetCollections({{PTDCategoryType::MansionShop, NewSection({NewCollection(3, 5, {NewItem()})})},
                         {PTDCategoryType::MansionCollection,
                          NewSection({NewCollection(1, 9, {NewItem()}), NewCollection(2, 5, {NewItem()})})}});
  Signals->SendEmpty<CatalogEntitiesLoaded>();
  StepFrames(3);
  // A loaded catalog is not enough: until the sign-in below the proxy stays uninitialized.
  EXPECT_FALSE(proxy->IsInitialized());

  login->SetState(LoginState::SignedInGameServerIdle);
  StepFrames();
  // The samples fill a single book, and configured categories without content get none. The test
  // stops here on failure because front() needs an element.
  ASSERT_EQ(proxy->CatalogPageCollections().size(), 1u);
  const auto [id, book] = proxy->CatalogPageCollections().front();
  EXPECT_EQ(id, book->CatalogGroup->Id);
  std::vector<int> indexes;
  for (const auto& collection : book->Collections) indexes.push_back(collection->CollectionIndex);
  // The collections went in with levels 5, 9 and 5. The result shows that a book's order is not
  // that of CollectionIndex.
  EXPECT_THAT(indexes, ElementsAre(1, 2, 0));

  Signals->SendEmpty<CatalogEntitiesLoaded>();
  // A repeated signal must keep the existing book rather than build another.
  EXPECT_EQ(proxy->CatalogPageCollections().at(id), book);
  proxy->Clear();
  EXPECT_TRUE(proxy->CatalogPageCollections().empty() && !proxy->IsInitialized());
}

TEST_F(CatalogBooksTest, TheConfigNamesAndShowsEverySectionOfTheWorld) {
  const Json texts = Json::Parse(Files::Read(Paths::Content() / "texts/en/world.json"))["Data"];
  const Json layout = ReadConfigAsset("Hub/Layout").value();
  // An empty list would let the loop pass without checking a section.
  ASSERT_FALSE(layout["sections"].Elements().empty());
  for (const Json& section : layout["sections"].Elements()) {
    const auto location = proxy->GetConfigForLocation(FromJson<int>(section["type"]));
    // Has to stop the test on failure, since the location is dereferenced right below.
    ASSERT_TRUE(location) << section["type"].Dump();
    EXPECT_TRUE(texts.Find(location->LocationNameKey)) << location->LocationNameKey;
    EXPECT_TRUE(Sprite::Load(location->LocationIndicatorSprite.Address));
    EXPECT_TRUE(Sprite::Load(location->LocationPreviewSprite.Address)) << location->LocationNameKey;
  }
  // A type without a config gives an empty result, not an exception.
  EXPECT_FALSE(proxy->GetConfigForLocation(999));
  EXPECT_TRUE(Services->Has<CatalogClientConfig>());
}

}  // namespace
}  // namespace Testing
