// The furniture catalog, by taps and drags on the real game against the local server.

#include "clubhouse/catalog/ui/CatalogPopUp.h"
#include "clubhouse/delivery/IDeliveryItemsService.h"
#include "clubhouse/hud/ClubhouseHudPresenter.h"
#include "server/economy/Wallet.h"
#include "support/journey/Journey.h"
#include "ui/inventory/IInventoryService.h"

namespace Testing {
namespace {

using namespace Plumtide::Scenes::Clubhouse;

class Catalog : public Journey {
 protected:
  explicit Catalog(bool drawn = false) {
    drawsFrames = drawn;
    Arrive();
    player.WaitFor("world");
    if (StepUntil([&] { return player.Sees("gameAnnouncement"); }, 6s)) {
      player.WaitUntilGone("itemProgressToast", 10s);
      player.Tap("gameAnnouncement/close");
      player.WaitUntilGone("gameAnnouncement");
    }
    StepFor(1s);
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

TEST_F(Catalog, TheHudOpensACarouselOfTheOpenCollectionsAndThoseOfTheNextLevel) {
  Open();
  player.Screenshot("catalog-carousel");
  EXPECT_FALSE(Popup().GetActiveBook());
  EXPECT_TRUE(player.Sees("catalog/filterClubhouse"));
  EXPECT_TRUE(player.Sees("catalog/filterCompleted"));
  // The town and the prizes open at higher levels.
  EXPECT_FALSE(player.Sees("catalog/filterTown"));
  EXPECT_FALSE(player.Sees("catalog/filterPrizes"));
  EXPECT_EQ(player.TextOf("catalog/location"), "Clubhouse");

  // A locked collection of the next level is shown, and cannot be opened.
  player.Tap("catalog/right");
  StepFor(1s);
  EXPECT_FALSE(player.WaitFor("catalog/open")->GetComponent<Button>()->IsInteractable());
  player.Screenshot("catalog-carousel-locked");

  // The back key closes the pop-up as its close button does.
  player.PressBack();
  player.WaitUntilGone("catalog/carousel");
  EXPECT_FALSE(Get<ClubhouseHudPresenter>().CatalogPresenter());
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

}  // namespace
}  // namespace Testing
