/*
 * Opens progress toasts through the toast manager and reads back the texts a player would see,
 * with the test moving time on by hand. The fixture binds a catalog proxy that answers from the
 * loaded client config, so a location's name comes from that asset, and one helper builds the item
 * a toast is about. One test follows the bar from its old value to its new one. The other asks for
 * several toasts in a row, the first for a location that has no config, and expects the section
 * toast at the end to appear all the same.
 */
#include "clubhouse/catalog/ICatalogProxy.h"
#include "clubhouse/progress/ItemProgressToast.h"
#include "clubhouse/progress/ProgressToastData.h"
#include "clubhouse/progress/SectionToast.h"
#include "platform/json/ConfigAsset.h"
#include "platform/scene/ViewTypes.h"
#include "support/CatalogSamples.h"
#include "support/FakeInventory.h"
#include "ui/SharedUiTest.h"
#include "ui/toasts/IToastManager.h"

using Plumtide::Scenes::Generic::ItemProgress::ItemProgressToastOpenData;
using Plumtide::Scenes::Generic::ItemProgress::ItemProgressToastView;
using Plumtide::Scenes::Generic::ItemProgress::SectionToastOpenData;
using Plumtide::Scenes::Generic::ItemProgress::SectionToastView;

namespace Testing {
namespace {

using namespace Plumtide;
using namespace Scenes::Generic;
using namespace Plumtide::Services::Clubhouse;

constexpr int BingoHall = 9;

struct Locations final : Catalog::Proxy::ICatalogProxy {
  DESCRIBE_BASES(Locations, ICatalogProxy)
  bool IsInitialized() const override { return true; }
  const Catalog::Proxy::CatalogBooks& CatalogPageCollections() const override { return Books; }
  std::shared_ptr<const Catalog::CatalogItemLocationConfig> GetConfigForLocation(int id) const override {
    const auto& all = Config->LocationConfigs.front().LocationConfigs;
    return *std::ranges::find(all, id, &Catalog::CatalogItemLocationConfig::LocationId);
  }

  Catalog::Proxy::CatalogBooks Books;
  std::shared_ptr<Catalog::CatalogClientConfig> Config =
      LoadConfigAsset<Catalog::CatalogClientConfig>(Catalog::CatalogClientConfig::Address);
};

class ProgressToasts : public SharedUiTest {
 protected:
  ProgressToasts() {
    ViewTypes::Register<ItemProgressToastView, SectionToastView>();
    Services->Bind<Locations>();
    Enter();
  }

  // Progress is a fraction, so 0.8 reads as 80%. The asset and the name key stay the same whatever
  // section is passed, so a test can vary the section alone.
  void OpenItemToast(float from, float to, int section = BingoHall) {
    const auto item = catalog.NewItem();
    ClubItemData& data = *item->CatalogItemData.ClubItemData;
    data.SectionType = section;
    data.AssetName = "BingoHall/c_bingo_tableset_01";
    data.DisplayNameLocalizationKey = "itemname_c_bingo_tableset_01";
    Resolve<IToastManager>()->OpenToast(ItemProgressToastOpenData({from, to, item}));
  }

  CatalogSamples catalog;
};

TEST_F(ProgressToasts, TheBarRunsFromTheOldProgressToTheNewOnceTheToastIsIn) {
  // Halves go to the even number: 12.5 reads 12% and 37.5 reads 38%. When progress has dropped, as
  // from 0.7 to 0.5, the toast starts at the new value, so both texts are 50%. Completed goes with
  // a new value of 1, even if the old one was 1 too.
  const struct {
    float From, To;
    const char *First, *Last;
    bool Completed;
  } cases[] = {{0.125f, 0.375f, "12%", "38%", false},
               {0.8f, 1, "80%", "100%", true},
               {1, 1, "100%", "100%", true},
               {0.7f, 0.5f, "50%", "50%", false}};
  for (const auto& [from, to, first, last, completed] : cases) {
    OpenItemToast(from, to);
    player.WaitFor("itemProgressToast");
    // Read before any time is stepped, as the text soon leaves its starting value.
    EXPECT_EQ(player.TextOf("progress"), first);
    StepFor(2s);
    EXPECT_EQ(player.TextOf("progress"), last);
    EXPECT_EQ(player.Sees("completed"), completed) << last;
    player.Screenshot("progress-toast");
    // A tap takes it away; what it opens is the catalog's (see the catalog's journeys).
    player.Tap("itemProgressToast");
    // The next case waits for the same object name, so this toast has to be gone or its texts
    // would be read again.
    player.WaitUntilGone("itemProgressToast");
  }
}

TEST_F(ProgressToasts, ASectionIsShownByItsNameAndAnUnknownLocationHoldsNobodyUp) {
  Speak("de");
  ExpectError("Couldn't find location config for type: 77");
  ExpectError("Couldn't create View");
  OpenItemToast(0, 1, 77);
  OpenItemToast(0.2f, 0.65f);
  OpenItemToast(0.8f, 1);
  FakeInventory inventory;
  const auto hall = std::make_shared<PtdSectionData>(PtdSectionData{.Type = BingoHall});
  Resolve<IToastManager>()->OpenToast(SectionToastOpenData(Make<PtdSectionEntity>(hall, catalog.Level, inventory)));
  // No tap is made, yet within three seconds the last toast asked for is on the screen.
  StepFor(3s);
  EXPECT_THAT(player.TextOf("sectionToast"), testing::HasSubstr("Bingo"));
  player.Screenshot("progress-toasts-de");
}

}  // namespace
}  // namespace Testing
