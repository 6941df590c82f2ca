/*
 * Checks which toast the player gets on coming home to the clubhouse: a section to unlock, an item
 * to save for, or none. The fixture binds ItemProgressProxy to a sample catalog, a fake clubhouse
 * and a fake tutorial, and enters a scene whose toast manager remembers the last toast. A test
 * fills the catalog with Offer, sends the loaded signal through ComeHome, and compares the items
 * shown or clicks the toast to see which signal it sends.
 */
#include "clubhouse/catalog/CatalogSignals.h"
#include "clubhouse/progress/ItemProgressProxy.h"
#include "clubhouse/progress/ProgressToastData.h"
#include "clubhouse/sections/ClubhouseServiceModel.h"
#include "engine/scenes/IPTDSceneLoader.h"
#include "support/CatalogSamples.h"
#include "support/FakeClubhouse.h"
#include "support/FakeFtue.h"
#include "support/FakeInventory.h"
#include "support/scene/SceneTest.h"
#include "ui/toasts/IToastManager.h"
#include "ui/toasts/ToastController.h"

using Plumtide::Engine::Core::SceneLoading::Signals::ClubhouseLoadedSignal;
using Plumtide::Scenes::Generic::ItemProgress::ItemProgressToastOpenData;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Testing {
namespace {

using namespace Plumtide;
using namespace Plumtide::Scenes::Generic;
using namespace Plumtide::Services::Clubhouse;
using namespace CV::Framework::ToastNotifications;
using CV::Framework::ToastNotifications::Factories::ToastControllerType;
using ExternalData::ToastOpenData;
using Managers::ToastViewCreator;
using Plumtide::Services::ItemProgress::ItemProgressProxy;
using testing::ElementsAre;
using Toast::IToastController;
using Toast::ToastState;

// Plays both the manager and the controller, so that a clicked toast closes itself on the same
// object. There is no queue: a new toast replaces the one in Open.
struct Toasts final : IToastManager, IToastController {
  DESCRIBE_BASES(Toasts, IToastManager)

  void Enqueue(TypeId, std::shared_ptr<ToastOpenData> data) override { Open = std::move(data); }
  void Close() override { Open = nullptr; }
  // The copy keeps the toast's data alive during its own click event, which calls Close and so
  // clears Open.
  void Click() { std::shared_ptr(Open)->ClickEvent(*this); }

  void RegisterToast(TypeId, ToastControllerType, ToastViewCreator) override {}
  void CloseToasts() override {}
  void ClearToastQueue() override {}
  void SetToastParent(Ref<Node>) override {}
  void SetOrder(int, float) override {}
  float ViewHeight() const override { return 0; }
  ToastState GetState() const override { return ToastState::Opened; }

  std::shared_ptr<ToastOpenData> Open;
};

struct ItemProgress : SceneTest, CatalogSamples {
  ItemProgress() {
    Services->BindInstance(tutorial);
    Services->BindInstance(catalog);
    Services->BindInstance(home);
    Services->BindInstance(home->Sections);
    Services->Bind<ItemProgressProxy>();
    EnterScene([&](Container& scene) { scene.BindInstance(toasts); });
  }

  /// An item towards which the player has just gained something.
  std::shared_ptr<Item> After(int before, int now) {
    // The item is made while the purse still holds the old balance, and the balance changes
    // afterwards. After(10, 30) is a gain of 20, and After(10, 10) is no gain.
    const auto purse = std::make_shared<Purse>(before);
    auto item = NewItem(purse);
    *purse = now;
    return item;
  }

  void Offer(std::vector<std::shared_ptr<Collection>> collections) {
    catalog->SetCollections({{1, NewSection(std::move(collections))}});
  }

  /// The items of the toasts on coming home that many times; null for no item toast.
  std::vector<std::shared_ptr<Item>> ComeHome(int times = 1) {
    std::vector<std::shared_ptr<Item>> shown;
    for (int i = 0; i < times; ++i) {
      // Cleared each time so that an old toast is not counted again. The last toast stays open
      // after the loop, for a test to click.
      toasts->Open = nullptr;
      Signals->SendEmpty<ClubhouseLoadedSignal>();
      const auto toast = std::dynamic_pointer_cast<ItemProgressToastOpenData>(toasts->Open);
      shown.push_back(toast ? toast->ItemProgress.CatalogItemEntity : nullptr);
    }
    return shown;
  }

  std::shared_ptr<FakeFtue> tutorial = Make<FakeFtue>();
  std::shared_ptr<Catalog::CatalogServiceModel> catalog = Make<Catalog::CatalogServiceModel>();
  std::shared_ptr<FakeClubhouse> home = Make<FakeClubhouse>();
  std::shared_ptr<Toasts> toasts = Make<Toasts>();
};

TEST_F(ItemProgress, TheHighestPriorityTakesTurnsAndALoneItemGivesWayToTheNext) {
  // The item b gained more than a, 20 against 10, yet waits behind it: a shares a collection with
  // the affordable item, and those two take turns first.
  const auto idle = After(10, 10), a = After(10, 20), b = After(10, 30), affordable = After(50, 100);
  const auto locked = After(0, 100), bought = After(0, 100);
  bought->OwnedAmount = 1;
  Offer({NewCollection(1, 1, {idle, b}), NewCollection(2, 0, {bought, a, affordable}), NewCollection(3, 2, {locked})});
  EXPECT_THAT(ComeHome(4), ElementsAre(affordable, a, affordable, a));

  affordable->OwnedAmount = 1;
  // Now a is alone at the top, so it alternates with b. It was the last one shown, so b starts.
  EXPECT_THAT(ComeHome(3), ElementsAre(b, a, b));

  a->OwnedAmount = 1;
  b->OwnedAmount = 1;
  // With nothing left to alternate with, the idle item repeats although it gained nothing. The
  // locked and the bought item appear in none of the nine visits.
  EXPECT_THAT(ComeHome(2), ElementsAre(idle, idle));

  const auto& requests = Record<Catalog::OpenCatalogSignal>();
  EXPECT_EQ(toasts->Open->Lifetime, 7.5s);
  toasts->Click();
  EXPECT_EQ(requests.at(0).ItemEntityToOpenTo, idle);
  EXPECT_FALSE(toasts->Open);
}

TEST_F(ItemProgress, NothingIsShownInTheTutorialOrAtAFriends) {
  Offer({NewCollection(1, 0, {After(0, 100)})});
  tutorial->Stage = FakeFtue::FtueStage::Catalog;
  EXPECT_THAT(ComeHome(), ElementsAre(nullptr));

  // Completing the tutorial leaves the friend's clubhouse as the one thing that holds the toast
  // back, so the two conditions are checked apart.
  tutorial->Stage = FakeFtue::FtueStage::Completed;
  home->IsFriends = true;
  EXPECT_THAT(ComeHome(), ElementsAre(nullptr));
}

TEST_F(ItemProgress, TheLowestSectionThatCanBeUnlockedComesBeforeAnyItem) {
  Offer({NewCollection(1, 0, {After(0, 100)})});
  Level = 5;
  FakeInventory inventory;
  const auto section = [&](int level, bool hasPrice) {
    PtdSectionData data{.LevelRequirement = level};
    if (hasPrice) data.Costs = {{{CurrencyType::Coins, 10}}};
    return Make<PtdSectionEntity>(std::make_shared<PtdSectionData>(data), Level, inventory);
  };
  const auto built = section(1, true), wanted = section(3, true);
  built->SetIsUnlocked(true, nullptr);
  // At level 5 the choice falls on section 4: section 1 needs a higher level, 2 is built, 3 has no
  // price, and 5 ties with 4 at level 3 but comes later.
  home->Sections->SetSectionConfig(std::make_shared<SectionMap>(
      SectionMap{{1, section(5, true)}, {2, built}, {3, section(2, false)}, {4, wanted}, {5, section(3, true)}}));
  const auto& requests = Record<StartUnlockSectionSignal>();

  // Null here means a toast of another kind, not silence: the click below needs one to be open.
  EXPECT_THAT(ComeHome(), ElementsAre(nullptr));
  toasts->Click();
  EXPECT_EQ(requests.at(0).SectionEntity, wanted);

  // At level 2 no section qualifies: those with a price that are not built need 3 or more, and the
  // one that needs 2 has no price. The item gets its turn.
  Level = 2;
  EXPECT_THAT(ComeHome(), ElementsAre(testing::NotNull()));
}

}  // namespace
}  // namespace Testing
