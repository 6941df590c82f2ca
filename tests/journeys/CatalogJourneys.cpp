// The furniture catalog, by taps and drags on the real game against the local server.

#include "clubhouse/catalog/CatalogSignals.h"
#include "clubhouse/catalog/ICatalogProxy.h"
#include "clubhouse/catalog/ui/CatalogPopUp.h"
#include "clubhouse/delivery/IDeliveryItemsService.h"
#include "clubhouse/hud/ClubhouseHudPresenter.h"
#include "clubhouse/progress/IItemProgressProxy.h"
#include "protocol/common/ShopCommands.h"
#include "server/economy/Wallet.h"
#include "social/friends/FriendAvatarComponentView.h"
#include "support/journey/WithFaults.h"
#include "ui/bag/IInventoryService.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::Entity::CatalogItemPtr;
using Plumtide::Services::Clubhouse::Catalog::Proxy::ICatalogProxy;

namespace Testing {
namespace {

using namespace Plumtide::Scenes::Clubhouse;

class Catalog : public Journey {
 protected:
  /// How far the game has come when the story starts.
  enum class Start { AtTheMap, OnArrival, AtLaunch };

  explicit Catalog(bool drawn = false, Start start = Start::AtTheMap) {
    drawsFrames = drawn;
    switch (start) {
      case Start::AtTheMap:
        ArriveAtTheMap();
        break;
      case Start::OnArrival:
        Arrive();
        player.WaitFor("world");
        StepFor(1s);
        break;
      case Start::AtLaunch:
        Launch();
        break;
    }
  }

  void Open() {
    player.Tap("clubhouseHud/catalog");
    player.WaitFor("catalog/carousel");
    StepFor(1s);
  }

  /// Opens the selected collection, and waits for its book to have opened.
  void OpenBook() {
    player.Tap("catalog/open");
    StepFor(1500ms);
  }

  void Give(const Plumtide::Server::Amounts& amounts, std::int64_t experience = 0) {
    server->Change(UserId(),
                   [&](auto& account) { server->Get<Plumtide::Server::Wallet>().Give(account, amounts, experience); });
    StepFrames(5);
  }

  void ReachLevelWith(std::int64_t experience) {
    Give({}, experience);
    for (int popUp = 0; popUp < 5 && StepUntil([&] { return player.Sees("levelUp"); }, 5s); ++popUp) {
      StepFor(1s);
      player.Tap("levelUp/claim");
      player.WaitUntilGone("levelUp", 10s);
    }
    StepFor(1s);
  }

  std::int64_t Held(const std::string& currency) const {
    return Plumtide::Server::Wallet::Balance(server.AccountOf(UserId()), currency);
  }

  /// Brings the collection of that name to the middle of the carousel by the arrows.
  void SelectCollection(const std::string& nameKey) {
    for (int step = 0; step < 40; ++step) {
      const auto selected = *Popup().GetModel().SelectedCatalog;
      if (selected && selected->CatalogCollectionEntity->CollectionCollectionData.NameKey == nameKey) return;
      player.Tap("catalog/right");
      StepFor(400ms);
    }
    throw std::runtime_error("No collection " + nameKey + " in the carousel");
  }

  static CatalogPopUpPresenter& Popup() {
    const auto catalog = Get<ClubhouseHudPresenter>().CatalogPresenter();
    if (!catalog) throw std::runtime_error("The catalog is not open");
    return *catalog;
  }
  static int Spread() { return *Popup().GetActiveBook()->Model->PageIndex; }
  static std::string SelectedName() {
    const auto selected = *Popup().GetActiveBook()->Model->PageCollection;
    return selected ? selected->CatalogCollectionEntity->CollectionCollectionData.NameKey : "";
  }

  Rect Page(int container) const {
    return player.WaitFor(fmt::format("furnitureBook/page{}", container))->ScreenRect();
  }
};

class CatalogDrawn : public Catalog {
 protected:
  CatalogDrawn() : Catalog(true) {}
};

/// Just arrived: the toast of an item within reach shows.
class CatalogOnArrival : public Catalog {
 protected:
  CatalogOnArrival() : Catalog(false, Start::OnArrival) {}
};

/// The game has just started: the clubhouse is still loading.
class CatalogAtLaunch : public Catalog {
 protected:
  CatalogAtLaunch() : Catalog(false, Start::AtLaunch) {}

  template <class T>
  static std::shared_ptr<T> Find() {
    const auto scene = Platform::Scene::Active();
    return scene ? scene->GetContainer()->TryResolve<T>() : nullptr;
  }
};

TEST_F(Catalog, TheHudOpensACarouselOfTheOpenCollectionsAndThoseOfTheNextLevel) {
  Open();
  player.Screenshot("catalog-carousel");
  // At rest the carousel shows whole cards: none is cut off at its sides, where the arrows stand.
  const auto cardsCutOff = [&] {
    const Rect view = player.Find("catalog/carousel")->ScreenRect();
    std::vector<std::string> cut;
    for (const Ref<Button>& button : player.Find("catalog/carousel")->GetComponentsInChildren<Button>()) {
      const Node& entry = button->GetNode();
      if (entry.Name() != "entry" || !entry.IsActiveInHierarchy()) continue;
      const Rect card = entry.ScreenRect();
      const bool seen = card.Max().X > view.Min.X && card.Min.X < view.Max().X;
      const bool whole = card.Min.X >= view.Min.X - 1 && card.Max().X <= view.Max().X + 1;
      if (seen && !whole) cut.push_back(fmt::format("{:.0f}", card.Center().X));
    }
    return cut;
  };
  EXPECT_THAT(cardsCutOff(), testing::IsEmpty());
  EXPECT_FALSE(Popup().GetActiveBook());
  EXPECT_TRUE(player.Sees("catalog/filterClubhouse"));
  EXPECT_TRUE(player.Sees("catalog/filterCompleted"));
  // The town and the prizes open at higher levels.
  EXPECT_FALSE(player.Sees("catalog/filterTown"));
  EXPECT_FALSE(player.Sees("catalog/filterPrizes"));
  EXPECT_EQ(player.TextOf("catalog/location"), "Clubhouse");

  // The first collection has nothing to its left.
  const auto canStep = [&](const char* arrow) {
    return player.WaitFor(fmt::format("catalog/{}", arrow))->GetComponent<Button>()->IsInteractable();
  };
  EXPECT_FALSE(canStep("left"));
  EXPECT_TRUE(canStep("right"));

  // A locked collection of the next level is shown, and cannot be opened.
  player.Tap("catalog/right");
  StepFor(1s);
  EXPECT_FALSE(player.WaitFor("catalog/open")->GetComponent<Button>()->IsInteractable());
  EXPECT_TRUE(canStep("left"));
  player.Screenshot("catalog-carousel-locked");
  EXPECT_THAT(cardsCutOff(), testing::IsEmpty());

  // The back key closes the pop-up as its close button does.
  player.PressBack();
  player.WaitUntilGone("catalog/carousel");
  EXPECT_FALSE(Get<ClubhouseHudPresenter>().CatalogPresenter());

  // The same view serves the next opening, which starts again at the first open collection.
  Open();
  EXPECT_EQ((*Popup().GetModel().SelectedCatalog)->CatalogCollectionEntity->CollectionCollectionData.NameKey,
            "catalog_collection_name_1001");
  EXPECT_TRUE(player.WaitFor("catalog/open")->GetComponent<Button>()->IsInteractable());
  player.Tap("catalog/open");
  StepFor(1500ms);
  EXPECT_TRUE(Popup().GetActiveBook());
  player.Screenshot("catalog-reopened");
}

TEST_F(CatalogDrawn, ABookTurnsItsPagesByItsButtonsAndByADragOfThePage) {
  Open();
  OpenBook();
  ASSERT_TRUE(Popup().GetActiveBook());
  EXPECT_EQ(SelectedName(), "catalog_collection_name_1001");
  EXPECT_EQ(Spread(), 0);
  player.Screenshot("catalog-book");

  player.Tap("furnitureBook/turnRight");
  StepFor(250ms);
  player.Screenshot("catalog-book-turning");
  StepFor(1s);
  EXPECT_EQ(Spread(), 1);
  EXPECT_FALSE(player.WaitFor("furnitureBook/turnRight")->GetComponent<Button>()->IsInteractable());
  player.Tap("furnitureBook/turnLeft");
  StepFor(1500ms);
  EXPECT_EQ(Spread(), 0);

  // A drag of the right page past the spine turns it over; one that stops short lets it fall back.
  const Rect right = Page(3);
  const Vector2 grip = right.Min + Vector2{right.Size.X * 0.8f, right.Size.Y * 0.7f};
  player.Press(grip);
  for (int step = 1; step <= 10; ++step) player.Move(grip + Vector2{-60.f * step, -8.f * step});
  player.Screenshot("catalog-book-curl");
  player.Move(grip + Vector2{-700, -20});
  player.Release(grip + Vector2{-700, -20});
  StepFor(1500ms);
  EXPECT_EQ(Spread(), 1);

  const Rect left = Page(2);
  player.Drag(left.Min + Vector2{left.Size.X * 0.2f, left.Size.Y * 0.7f},
              left.Min + Vector2{left.Size.X * 0.5f, left.Size.Y * 0.7f}, 300ms);
  StepFor(1500ms);
  EXPECT_EQ(Spread(), 1);

  // The window's close button first closes the book, and then the catalog.
  player.Tap("catalog/close");
  StepFor(1s);
  EXPECT_FALSE(Popup().GetActiveBook());
  player.Tap("catalog/close");
  player.WaitUntilGone("catalog/carousel");
}

TEST_F(Catalog, AnItemIsBoughtWithTwoTapsAndComesAsADelivery) {
  const auto& deliveries = Get<Plumtide::Services::Clubhouse::Delivery::IDeliveryItemsService>();
  const int waiting = *deliveries.UnclaimedMailCount();
  const std::int64_t coins = Held("Coins");
  Open();
  OpenBook();
  // The ball cage, on the first page: the first tap selects it, and shows what it costs on the top bar.
  player.Tap("furnitureBook/page2/place1/buy");
  StepFor(500ms);
  EXPECT_FALSE(player.Sees("furnitureBook/page2/place1/buy"));
  player.Screenshot("catalog-item-selected");
  player.Tap("furnitureBook/page2/place1/confirm");
  ASSERT_TRUE(StepUntil([&] { return Held("Coins") == coins - 750; }));
  StepFor(2s);
  EXPECT_EQ(*deliveries.UnclaimedMailCount(), waiting + 1);
  EXPECT_EQ(player.TextOf("furnitureBook/deliveries"), std::to_string(waiting + 1));
  EXPECT_TRUE(player.Sees("furnitureBook/page2/place1/bought"));
  EXPECT_TRUE(*Popup().GetModel().CanClose);
  player.Screenshot("catalog-item-bought");

  // The delivery button closes the catalog, and the truck brings what was bought.
  player.Tap("furnitureBook/delivery");
  player.WaitUntilGone("catalog/carousel");
  EXPECT_FALSE(Get<ClubhouseHudPresenter>().CatalogPresenter());
  player.WaitFor("deliveryTruckBody", 10s);
  StepFor(2s);
  player.Screenshot("catalog-delivery-truck");
}

// The truck that brings a purchase sends the bottom bar away, and with it the catalog's button: a click that still
// comes from the button opens nothing over the delivery.
TEST_F(Catalog, TheCatalogButtonOpensNothingOnceTheBottomBarMakesWayForADelivery) {
  Open();
  OpenBook();
  player.Tap("furnitureBook/page2/place1/buy");
  StepFor(500ms);
  player.Tap("furnitureBook/page2/place1/confirm");
  ASSERT_TRUE(StepUntil([&] { return player.Sees("furnitureBook/page2/place1/bought"); }, 5s));
  StepFor(1s);
  player.Tap("furnitureBook/delivery");
  player.WaitUntilGone("catalog/carousel");
  player.WaitFor("deliveryTruckBody", 10s);
  StepFor(1s);
  auto& hud = Get<ClubhouseHudPresenter>();
  ASSERT_FALSE(*hud.HudModel().IsBottomBarVisible);
  hud.HudView()->CatalogButtonClicked.Raise();
  StepFor(1s);
  EXPECT_FALSE(hud.CatalogPresenter());
  EXPECT_FALSE(player.Sees("catalog/carousel"));
  player.Screenshot("catalog-button-during-delivery");
}

// A bought piece that the player can no longer afford leaves no choice behind: its place is not chosen any more, so
// the page that later shows another piece there offers that piece's own taps only.
TEST_F(Catalog, APieceBoughtLeavesNoChoiceBehindForTheNextPieceInItsPlace) {
  Open();
  OpenBook();
  const auto place = [&] { return player.WaitFor("furnitureBook/page2/place1")->GetComponent<CatalogItemComponent>(); };
  player.Tap("furnitureBook/page2/place1/buy");
  StepFor(500ms);
  EXPECT_TRUE(place()->IsHighlighted());
  player.Tap("furnitureBook/page2/place1/confirm");
  ASSERT_TRUE(StepUntil([&] { return player.Sees("furnitureBook/page2/place1/bought"); }, 5s));
  StepFor(1s);
  EXPECT_FALSE(place()->IsHighlighted());

  // The next spread's pieces, and the same places again after the pages went back and came out anew.
  player.Tap("furnitureBook/turnRight");
  StepFor(1500ms);
  ASSERT_EQ(Spread(), 1);
  player.Screenshot("catalog-bought-next-page");
  for (int opening = 0; opening < 4; ++opening) {
    for (const char* piece : {"place0", "place1"}) {
      const std::string path = fmt::format("furnitureBook/page2/{}", piece);
      EXPECT_FALSE(player.Sees(path + "/confirm")) << path;
      EXPECT_FALSE(player.Sees(path + "/cancel")) << path;
    }
    player.Tap("catalog/close");
    StepFor(1s);
    OpenBook();
  }
}

// The pages are kept for the next book: a royal piece, which costs diamonds alone, shows no price of the piece that
// stood in its place before.
TEST_F(Catalog, APieceShowsOnlyItsOwnPricesInAPageThatAnotherBookUsedBefore) {
  Open();
  OpenBook();
  player.Tap("furnitureBook/turnRight");
  StepFor(1500ms);
  ASSERT_TRUE(player.Sees("furnitureBook/page2/place0/cost2"));
  player.Tap("catalog/close");
  StepFor(1s);
  SelectCollection("catalog_collection_name_2001");
  OpenBook();
  player.Screenshot("catalog-royal-book");
  for (const char* place : {"page2/place0", "page2/place1", "page3/place0"}) {
    const std::string path = fmt::format("furnitureBook/{}", place);
    EXPECT_THAT(player.TextOf(path + "/cost1"), testing::MatchesRegex(".*/[0-9]+")) << path;
    EXPECT_FALSE(player.Sees(path + "/cost2")) << path;
  }
}

TEST_F(Catalog, AnItemForARoomNotYetBuiltAsksFirst) {
  ReachLevelWith(100);
  Give({{"BoltOfCloth", 3}});
  Open();
  SelectCollection("catalog_collection_name_1003");
  OpenBook();
  const std::int64_t coins = Held("Coins");
  player.Tap("furnitureBook/page2/place0/buy");
  player.Tap("furnitureBook/page2/place0/confirm");
  EXPECT_EQ(Dialog(), "This goes into the Lounge, which is not built yet. Get it anyway? OK Cancel Are you sure?");
  player.Screenshot("catalog-locked-room");
  player.Tap("dialog/second");
  player.WaitUntilGone("dialog");
  StepFor(500ms);
  EXPECT_EQ(Held("Coins"), coins);
  EXPECT_TRUE(player.WaitFor("furnitureBook/page2/place0/buy")->GetComponent<Button>()->IsInteractable());

  player.Tap("furnitureBook/page2/place0/buy");
  player.Tap("furnitureBook/page2/place0/confirm");
  player.WaitFor("dialog");
  player.Tap("dialog/first");
  EXPECT_TRUE(StepUntil([&] { return Held("Coins") == coins - 850; }));
}

TEST_F(Catalog, APrizeLockedByLevelOrByAFriendshipSaysSo) {
  ReachLevelWith(700);
  // The hidden catalog's places make the avatar of a townsperson only when they first show a prize of friendship.
  const auto avatars = [] {
    return Node::Of(&Stage::Current().Root())
        ->GetComponentsInChildren<Plumtide::Services::Friends::FriendAvatarComponentView>();
  };
  EXPECT_THAT(avatars(), testing::IsEmpty());
  Open();
  EXPECT_TRUE(player.Sees("catalog/filterPrizes"));
  SelectCollection("catalog_collection_name_3001");
  EXPECT_EQ(player.TextOf("catalog/location"), "Bingo prizes");
  player.Tap("catalog/open");
  StepFor(1500ms);
  // The cup takes level 7, the statue three hearts of friendship with Cookie.
  EXPECT_TRUE(player.Sees("prizeBook/page2/place1/levelLock"));
  EXPECT_EQ(player.TextOf("prizeBook/page2/place1/unlockLevel"), "7");
  EXPECT_TRUE(player.Sees("prizeBook/page2/place2/friendLock"));
  EXPECT_EQ(player.TextOf("prizeBook/page2/place2/friendLevel"), "3");
  EXPECT_TRUE(player.Sees("prizeBook/page2/place2/friend/townsperson"));
  EXPECT_FALSE(player.Find("prizeBook/page2/place1/friend/townsperson"));
  EXPECT_FALSE(player.Sees("prizeBook/page2/place0/levelLock"));
  player.Screenshot("catalog-prizes-locked");
}

// A purchase that is never answered must not leave the catalog unclosable: it fails when its time is up.
TEST_F(Catalog, AnUnansweredPurchaseFailsInTimeAndTheCatalogClosesAgain) {
  const std::int64_t coins = Held("Coins");
  Open();
  OpenBook();
  server.Faults().Drop(Nio::Protocol::C_GAME_SHOP_BUY);
  player.Tap("furnitureBook/page2/place1/buy");
  player.Tap("furnitureBook/page2/place1/confirm");
  StepFor(2s);
  EXPECT_FALSE(*Popup().GetModel().CanClose);
  EXPECT_FALSE(player.WaitFor("catalog/close")->GetComponent<Button>()->IsInteractable());

  StepFor(CatalogPopUpPresenter::PurchaseTimeout);
  EXPECT_TRUE(*Popup().GetModel().CanClose);
  player.WaitFor("errorToast");
  player.Screenshot("catalog-purchase-timed-out");
  EXPECT_EQ(Held("Coins"), coins);
  EXPECT_TRUE(player.WaitFor("furnitureBook/page2/place1/buy")->GetComponent<Button>()->IsInteractable());

  // A refusal fails at once, with its reason.
  server.Faults().Refuse(Nio::Protocol::C_GAME_SHOP_BUY, 9);
  player.WaitUntilGone("errorToast", 10s);
  player.Tap("furnitureBook/page2/place1/buy");
  player.Tap("furnitureBook/page2/place1/confirm");
  player.WaitFor("errorToast");
  EXPECT_THAT(player.TextOf("errorToast"), testing::StartsWith("Buying error: "));
  EXPECT_TRUE(*Popup().GetModel().CanClose);
  player.Tap("catalog/close");
  StepFor(1s);
  player.Tap("catalog/close");
  player.WaitUntilGone("catalog/carousel");
}

// The book that closes must not hide the one that is opened meanwhile when its closing ends.
TEST_F(Catalog, ABookOpenedAgainWhileItClosesStaysOpen) {
  Open();
  OpenBook();
  const auto shown = *Popup().GetActiveBook()->Model->PageCollection;
  player.Tap("catalog/close");
  StepFor(200ms);
  EXPECT_FALSE(Popup().GetActiveBook());
  // As a request to open at an item does, while the closing book still covers the carousel.
  Popup().SelectSpecificItem(shown->CatalogCollectionEntity->CatalogItemEntities.back());
  StepFor(2s);
  ASSERT_TRUE(Popup().GetActiveBook());
  EXPECT_TRUE(player.Sees("furnitureBook/pages"));
  EXPECT_TRUE(player.Sees("furnitureBook/page2/place0"));
}

TEST_F(Catalog, ALostConnectionClosesTheBookAndThenTheCatalog) {
  Open();
  OpenBook();
  AllowError("Socket error");
  server.Stop();
  player.WaitUntilGone("catalog/carousel", 30s);
  EXPECT_FALSE(player.Sees("furnitureBook/pages"));
  EXPECT_FALSE(Get<ClubhouseHudPresenter>().CatalogPresenter());
  server.Start();
  WaitUntilOnline();
}

// The toast of an item that comes within reach opens the catalog at the item.
TEST_F(CatalogOnArrival, ATapOnAnItemsToastOpensTheCatalogAtIt) {
  player.Tap("itemProgressToast", 10s);
  player.WaitFor("catalog/carousel");
  StepFor(2s);
  if (CloseTheAnnouncement(0s)) StepFor(1s);
  const auto target = *Popup().GetModel().ForceOpenTarget;
  ASSERT_TRUE(target);
  const auto book = Popup().GetActiveBook();
  ASSERT_TRUE(book);
  const auto& collection = *book->Model->PageCollection;
  EXPECT_EQ(std::ranges::count(collection->CatalogCollectionEntity->CatalogItemEntities, target), 1);
  const auto& pages = collection->Pages;
  const auto page =
      std::ranges::find_if(pages, [&](const auto& each) { return std::ranges::count(each->Items, target) > 0; });
  EXPECT_EQ(Spread(), static_cast<int>(page - pages.begin()) / 2);
  player.Screenshot("catalog-from-toast");
}

// An item asked for in the first frame that the clubhouse takes such a request, while the catalog may still be
// building its carousel, opens the catalog at its book all the same.
TEST_F(CatalogAtLaunch, AnItemAskedForAsTheClubhouseLoadsOpensTheCatalogAtIt) {
  using namespace Plumtide::Services::Clubhouse::Catalog;
  CatalogItemPtr target;
  const auto asked = StepUntil(
      [&] {
        if (!target) {
          const auto proxy = Find<ICatalogProxy>();
          if (!proxy || !proxy->IsInitialized()) return false;
          for (const auto& [id, group] : proxy->CatalogPageCollections()) {
            for (const auto& collection : group->Collections) {
              const auto& entity = *collection->CatalogCollectionEntity;
              if (!target && *entity.IsUnlocked() && !entity.CatalogItemEntities.empty()) {
                target = entity.CatalogItemEntities.back();
              }
            }
          }
          if (!target) return false;
        }
        const auto hud = Find<ClubhouseHudPresenter>();
        if (!hud) return false;
        Send(OpenCatalogSignal{.ItemEntityToOpenTo = target});
        return hud->CatalogPresenter() != nullptr;
      },
      60s);
  ASSERT_TRUE(asked);
  StepFor(2s);
  ASSERT_EQ(*Popup().GetModel().ForceOpenTarget, target);
  const auto book = Popup().GetActiveBook();
  ASSERT_TRUE(book);
  EXPECT_EQ(std::ranges::count((*book->Model->PageCollection)->CatalogCollectionEntity->CatalogItemEntities, target),
            1);
  EXPECT_FALSE(WasLogged("Unable to find an available catalog collection"));
}

// A type that the player switched off at an earlier opening comes back for the item that a toast asks for.
TEST_F(Catalog, AToastOpensTheCatalogAtItsItemThoughThePlayerSwitchedItsTypeOff) {
  // As when the clubhouse loads again, with an item nearer to being bought.
  auto& progress = Get<Plumtide::Services::ItemProgress::IItemProgressProxy>();
  progress.TryOpenToast();
  const auto target = progress.LastShownItem();
  ASSERT_TRUE(target);
  player.WaitFor("itemProgressToast");
  Open();
  const auto holds = [&](const Ref<CatalogCarouselItem>& entry) {
    return entry->Data() && std::ranges::count(entry->Data()->CatalogCollectionEntity->CatalogItemEntities, target) > 0;
  };
  const auto& shown = Popup().GetView()->FilteredCatalogCarouselItems();
  const auto holder = std::ranges::find_if(shown, holds);
  ASSERT_NE(holder, shown.end());
  const std::map<int, std::string> filters{{10101, "filterClubhouse"}, {10102, "filterRoyal"}};
  const std::string& filter = filters.at((*holder)->Data()->CatalogClientSectionConfig->CatalogType);
  player.Tap("catalog/" + filter);
  StepFor(300ms);
  ASSERT_TRUE(std::ranges::none_of(shown, holds));
  player.Tap("catalog/close");
  player.WaitUntilGone("catalog/carousel", 10s);

  player.Tap("itemProgressToast");
  player.WaitFor("catalog/carousel");
  StepFor(2s);
  const auto book = Popup().GetActiveBook();
  ASSERT_TRUE(book);
  EXPECT_EQ(std::ranges::count((*book->Model->PageCollection)->CatalogCollectionEntity->CatalogItemEntities, target),
            1);
  EXPECT_TRUE(std::ranges::any_of(shown, holds));
  const auto& buttons = Popup().GetView()->Filter()->SelectorItems();
  EXPECT_TRUE(std::ranges::all_of(
      buttons, [&](const auto& button) { return button->GetNode().Name() != filter || button->IsActive(); }));
  player.Screenshot("catalog-from-toast-past-a-filter");
}

/// The connection struck while an item is bought from the catalog, before or after the server sells it.
struct CatalogFaults : WithFaults<Catalog>, testing::WithParamInterface<std::tuple<Moment, Fault>> {};

TEST_P(CatalogFaults, LeaveThePlayerAtAWorkingScreenWithTheServersBalances) {
  const auto [moment, fault] = GetParam();
  SCOPED_TRACE(fmt::format("{} {} a purchase, PLUMTIDE_SEED={}", NameOf(fault), NameOf(moment), seed));
  PlayThrough(fmt::format("catalog-fault-{}-{}", static_cast<int>(moment), static_cast<int>(fault)), [&] {
    Open();
    OpenBook();
    player.Tap("furnitureBook/page2/place1/buy");
    StepFor(500ms);
    Hold(moment, Nio::Protocol::C_GAME_SHOP_BUY, Nio::Protocol::S_GAME_SHOP_BUY);
    player.Tap("furnitureBook/page2/place1/confirm");
    WaitUntilHeld();
    Inflict(fault);
    PlayOn();
    WaitOutTheHold();
    ExpectTheServersBalances();
    // And the catalog opens again.
    if (!player.Sees("catalog")) Open();
  });
}

std::string CatalogCaseName(const testing::TestParamInfo<std::tuple<Moment, Fault>>& info) {
  const auto [moment, fault] = info.param;
  return fmt::format("{}{}Purchase", CaseNameOf(fault), CaseNameOf(moment));
}

INSTANTIATE_TEST_SUITE_P(Journeys, CatalogFaults, testing::Combine(EveryMoment(), EveryFault()), CatalogCaseName);

// Switching a type of furniture off and on again leaves the chosen collection in the middle of the carousel, and the
// carousel shows it.
TEST_F(Catalog, AFilterSwitchedOffAndOnAgainLeavesTheChosenCollectionInView) {
  // Of level 17, with the rooms, the royal sets and the town's houses in the carousel.
  const int id = UserId();
  Quit();
  server->Change(id, [](auto& account) {
    account.Experience = 7600;
    account.LastClaimedLevel = 17;
  });
  ArriveAtTheMap();
  for (int back = 0; back < 4 && !player.CanTap("clubhouseHud/catalog"); ++back) {
    player.PressBack();
    StepFor(1s);
  }
  player.Screenshot("catalog-filter-before");
  Open();
  // A card that only overlaps the middle is not in view: the row has slid, and the chosen one stands elsewhere.
  const auto cardsInTheMiddle = [&] {
    const Rect carousel = player.Find("catalog/carousel")->ScreenRect();
    int cards = 0;
    for (const Ref<Node>& button : player.TappableButtons()) {
      const Rect card = button->ScreenRect();
      const bool centred = std::abs(card.Center().X - carousel.Center().X) < card.Size.X / 10;
      if (button->Name() == "entry" && card.Contains(carousel.Center()) && centred) ++cards;
    }
    return cards;
  };
  ASSERT_EQ(cardsInTheMiddle(), 1);
  int tap = 0;
  for (const char* filter : {"filterClubhouse", "filterRoyal", "filterClubhouse", "filterRoyal"}) {
    player.Tap(fmt::format("catalog/{}", filter));
    StepFor(1500ms);
    player.Screenshot(fmt::format("catalog-filter-{}-{}", ++tap, filter));
    EXPECT_EQ(cardsInTheMiddle(), 1) << "after tap " << tap << " on " << filter;
  }
}

}  // namespace
}  // namespace Testing
