// Deliveries in the clubhouse, by taps against the local server: the vault that drops in with currencies, the truck
// with a box of furniture, and what comes out of them.

#include "clubhouse/catalog/ICatalogService.h"
#include "clubhouse/delivery/IDeliveryItemsService.h"
#include "clubhouse/hud/ClubhouseHudPresenter.h"
#include "clubhouse/unboxing/UnBoxing.h"
#include "clubhouse/world/IWorldMapPresenter.h"
#include "server/economy/Mailbox.h"
#include "server/economy/Products.h"
#include "shop/ShopSignals.h"
#include "support/journey/Journey.h"
#include "ui/inventory/IInventoryService.h"
#include "ui/topbar/TopBarComponentPresenter.h"

namespace Testing {
namespace {

using namespace Plumtide;
using Scenes::Clubhouse::ClubhouseFeatures;
using Scenes::Clubhouse::ClubhouseHudPresenter;
using Scenes::Clubhouse::IWorldMapPresenter;
using Scenes::Generic::TopBarCurrencyType;

class Deliveries : public Journey {
 protected:
  /// Into the clubhouse, out of the way of the announcement that comes a few seconds after the first arrival.
  void ArriveHome() {
    Arrive();
    player.WaitFor("world");
    if (StepUntil([&] { return player.Sees("gameAnnouncement"); }, 6s)) {
      player.WaitUntilGone("itemProgressToast", 10s);
      player.Tap("gameAnnouncement/close");
      player.WaitUntilGone("gameAnnouncement");
    }
    StepFor(1s);
  }

  void Deliver(std::int64_t bundle) {
    server->Change(UserId(), [&](auto& account) { server->Get<Server::Mailbox>().Deliver(account, bundle); });
    StepFrames(5);
  }

  /// Out to the lobby and home again, where the clubhouse looks for what has come meanwhile.
  void GoToTheLobbyAndBack() {
    player.Tap("clubhouseHud/play", 20s);
    WaitForState(AppState::Lobby, 40s);
    player.WaitFor("lobby");
    StepFor(2s);
    // Before cards are bought, the settings lead straight home.
    player.Tap("topBar/settings");
    WaitForState(AppState::Clubhouse, 40s);
    player.WaitFor("world");
  }

  /// As the catalog does: bought in the shop, delivered by mail.
  void Buy(std::string_view asset) {
    const auto item = Get<IInventoryService>().GetItemIdByAssetName(asset);
    const std::int64_t bundle = Server::Products::CatalogBundle(static_cast<int>(item));
    std::optional<bool> bought;
    Get<Services::Clubhouse::Catalog::ICatalogService>().BuyItem(
        bundle, server->Get<Server::Products>().FindBundle(bundle)->PriceId(),
        {Lifetime::Forever(), [&](const CV::Framework::Shop::BuyCompleteSignal& signal) { bought = signal.Success; }});
    ASSERT_TRUE(StepUntil([&] { return bought.has_value(); }) && *bought);
    ASSERT_TRUE(StepUntil(
        [] { return Get<Services::Clubhouse::Delivery::IDeliveryItemsService>().UnclaimedMailCount().Value() > 0; }));
  }

  static ClubhouseHudPresenter& Hud() { return Get<ClubhouseHudPresenter>(); }
  static Scenes::Generic::TopBarComponentPresenter& TopBar() { return *Hud().TopBarPresenter(); }
  static std::int64_t Shown(TopBarCurrencyType currency) { return TopBar().GetCurrencyCount(currency); }
  static std::int64_t Held(CurrencyType currency) { return Get<IInventoryService>().GetCurrencyCount(currency); }
  static bool IsHandedBack() {
    return *Hud().EnabledClubhouseFeatures() == ClubhouseFeatures::All &&
           Get<IWorldMapPresenter>().IsEventAvailable() && !TopBar().IsManual() && !TopBar().IsAnimating();
  }
};

TEST_F(Deliveries, CurrenciesAloneDropInAsAVaultThatOpensAndFliesThemIntoTheTopBar) {
  ArriveHome();
  const std::int64_t coins = Held(CurrencyType::Coins);
  Deliver(Server::Products::LevelBundle(2));
  GoToTheLobbyAndBack();

  ASSERT_TRUE(StepUntil([&] { return player.Sees("vault"); }, 20s));
  StepFor(600ms);
  player.Screenshot("vault-falling");
  ASSERT_TRUE(StepUntil([&] { return TopBar().IsAnimating(); }, 20s));
  EXPECT_LT(Shown(TopBarCurrencyType::Coins), Held(CurrencyType::Coins));
  StepFor(400ms);
  player.Screenshot("vault-opened");

  ASSERT_TRUE(StepUntil([&] { return IsHandedBack() && !player.Sees("vault"); }, 20s));
  EXPECT_GT(Held(CurrencyType::Coins), coins);
  EXPECT_EQ(Shown(TopBarCurrencyType::Coins), Held(CurrencyType::Coins));
  player.WaitFor("clubhouseHud/play");
  player.Screenshot("vault-gone");
}

TEST_F(Deliveries, BoughtFurnitureComesByTruckAndPopsOutOfItsBox) {
  ArriveHome();
  Buy("BingoHall/c_bingo_caller_01");
  // The catalog, closing after a purchase, sends the truck.
  Get<IWorldMapPresenter>().OnCatalogClosed(true);
  player.WaitFor("deliveryTruckBody", 10s);
  StepFor(2s);
  EXPECT_FALSE(*Hud().HudModel().IsBottomBarVisible);
  player.Screenshot("delivery-truck");
  player.WaitFor("unboxing/unboxedItem", 20s);
  StepFor(300ms);
  player.Screenshot("delivery-box-open");
  // The item flies out of the box, after the currencies that came with it.
  const auto revealed = [] {
    const auto& views = Hud().UnBoxing()->ItemViews();
    return !views.empty() && views[0] && views[0]->GetNode().Find("content")->Alpha() > 0.99f;
  };
  ASSERT_TRUE(StepUntil(revealed, 10s));
  player.Screenshot("delivery-unboxed");
  ASSERT_TRUE(StepUntil([&] { return IsHandedBack() && !player.Sees("unboxing/unboxedItem"); }, 30s));
  const auto item = Get<IInventoryService>().GetItemIdByAssetName("BingoHall/c_bingo_caller_01");
  EXPECT_EQ(Get<IInventoryService>().GetItemEntitiesByClubItemId(item).size(), 1u);
  player.WaitFor("clubhouseHud/play");
  StepFor(1s);
  player.Screenshot("delivery-done");
}

}  // namespace
}  // namespace Testing
