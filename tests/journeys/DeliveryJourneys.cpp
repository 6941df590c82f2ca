// Deliveries in the clubhouse, by taps against the local server: the vault that drops in with currencies, the truck
// with a box of furniture, and what comes out of them.

#include <ranges>

#include "clubhouse/buildmode/ItemSwapMenuPresenter.h"
#include "clubhouse/catalog/ICatalogService.h"
#include "clubhouse/delivery/DeliveryComponents.h"
#include "clubhouse/delivery/IDeliveryItemsService.h"
#include "clubhouse/hud/ClubhouseHudPresenter.h"
#include "clubhouse/map/CameraController.h"
#include "clubhouse/sections/IClubHouseService.h"
#include "clubhouse/sections/domain/SectionTypes.h"
#include "clubhouse/unboxing/UnBoxing.h"
#include "clubhouse/world/ClubItemView.h"
#include "clubhouse/world/IWorldMapPresenter.h"
#include "clubhouse/world/ItemSpot.h"
#include "platform/host/Screen.h"
#include "platform/widgets/Image.h"
#include "server/core/Account.h"
#include "server/economy/Mailbox.h"
#include "server/economy/Products.h"
#include "server/economy/Wallet.h"
#include "shop/ShopSignals.h"
#include "support/journey/WithFaults.h"
#include "ui/bag/IInventoryService.h"
#include "ui/topbar/TopBarComponentPresenter.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Testing {
namespace {

using namespace Plumtide;
using Scenes::Clubhouse::ClubhouseHudPresenter;
using Scenes::Clubhouse::ClubItemView;
using Scenes::Clubhouse::IWorldMapPresenter;
using Scenes::Clubhouse::UI::HUD::Own::Domain::ClubhouseFeatures;
using Scenes::Generic::UI::TopBar::Domain::TopBarCurrencyType;

class Deliveries : public Journey {
 protected:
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
  static Scenes::Generic::UI::TopBar::TopBarComponentPresenter& TopBar() { return *Hud().TopBarPresenter(); }
  static std::int64_t Shown(TopBarCurrencyType currency) { return TopBar().GetCurrencyCount(currency); }
  static std::int64_t Held(CurrencyType currency) { return Get<IInventoryService>().GetCurrencyCount(currency); }
  static int SelectedSpot() {
    const auto& menu = dynamic_cast<Scenes::Clubhouse::ItemSwapMenuPresenter&>(*Hud().ItemSwapMenuPresenter());
    const Ref<Scenes::Clubhouse::ItemSpotView> spot = *menu.Model->CurrentItemSpotView;
    return spot ? spot->Id() : 0;
  }
  static bool IsHandedBack() {
    return *Hud().EnabledClubhouseFeatures() == ClubhouseFeatures::All &&
           Get<IWorldMapPresenter>().IsEventAvailable() && !TopBar().IsManual() && !TopBar().IsAnimating();
  }
};

TEST_F(Deliveries, CurrenciesAloneDropInAsAVaultThatOpensAndFliesThemIntoTheTopBar) {
  ArriveAtTheMap();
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
  ArriveAtTheMap();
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
  WalkThroughDeliveredItems();
  ASSERT_TRUE(StepUntil([&] { return IsHandedBack() && !player.Sees("unboxing/unboxedItem"); }, 30s));
  const auto item = Get<IInventoryService>().GetItemIdByAssetName("BingoHall/c_bingo_caller_01");
  EXPECT_EQ(Get<IInventoryService>().GetItemEntitiesByClubItemId(item).size(), 1u);
  player.WaitFor("clubhouseHud/play");
  StepFor(1s);
  player.Screenshot("delivery-done");
}

TEST_F(Deliveries, AUtilityItemOnItsSpotOpensItsBubbleAndTurnsSuppliesIntoItsConsumable) {
  using namespace Services::Clubhouse;
  constexpr int GiftStandSpot = 124;
  ArriveAtTheMap();
  const std::string bubble = fmt::format("utilityBubble_{}", GiftStandSpot);
  LookAt(bubble);
  ASSERT_TRUE(StepUntil([&] { return player.Sees(bubble + "/lock"); }, 5s));
  // Another piece, or none, leaves the bubble locked and closed.
  player.Tap(bubble + "/open");
  StepFor(500ms);
  EXPECT_FALSE(player.Sees(bubble + "/use"));

  const auto id = Get<IInventoryService>().GetItemIdByAssetName("Entrance/c_entrance_giftstand_02");
  server->Change(UserId(),
                 [&](auto& account) { server->Get<Server::Wallet>().GiveItem(account, static_cast<int>(id)); });
  ASSERT_TRUE(StepUntil([&] { return !Get<IInventoryService>().GetItemEntitiesByClubItemId(id).empty(); }));

  // Into build mode on the barrel next to the stand's empty spot, and on to that spot. The bubble gives way to the
  // pieces that the menu previews there, and comes back when the spot is left.
  LookAt("spot_123");
  StepFor(1s);
  player.Hold(player.WaitFor("spot_123")->GetComponentInChildren<ClubItemView>()->GetNode().ScreenRect().Center(),
              1200ms);
  ASSERT_TRUE(StepUntil([] { return *Hud().IsBuildModeActive(); }, 2s));
  player.WaitFor("swapMenu/swapMenuEntry");
  StepFor(1s);
  EXPECT_TRUE(player.Sees(bubble));
  player.Tap("swapMenu/swapMenuRight");
  ASSERT_TRUE(StepUntil([] { return SelectedSpot() == GiftStandSpot; }, 2s));
  StepFor(1s);
  EXPECT_FALSE(player.Sees(bubble));
  // The empty choice, then the three stands; the second is the player's.
  player.Tap("swapMenu/swapMenuItem2/swapMenuEntry");
  StepFor(300ms);
  player.Screenshot("utility-placing");
  player.Tap("swapMenu/swapMenuConfirm");
  ASSERT_TRUE(StepUntil([] { return !*Hud().IsBuildModeActive(); }, 3s));
  ASSERT_TRUE(StepUntil([&] { return !player.Sees(bubble + "/lock"); }, 5s));
  EXPECT_EQ(Get<IClubHouseService>()
                .Model()
                .GetItemSpotForItem(GiftStandSpot, SectionTypes::Entrance)
                ->ItemEntity()
                .Value()
                ->InstanceId,
            Get<IInventoryService>().GetItemEntitiesByClubItemId(id).at(0)->InstanceId);
  StepFor(1s);
  LookAt(bubble);

  const std::int64_t supplies = Held(CurrencyType::Supplies);
  const std::int64_t presents = Held(CurrencyType::Present);
  player.Tap(bubble + "/open");
  StepFor(400ms);
  // What this stand costs and gives, rather than what the first of its kind would.
  EXPECT_EQ(player.TextOf(bubble + "/cost"), "35");
  EXPECT_EQ(player.TextOf(bubble + "/gain"), "2");
  player.Screenshot("utility-open");
  player.Tap(bubble + "/use");
  ASSERT_TRUE(StepUntil([&] { return Held(CurrencyType::Present) == presents + 2; }, 5s));
  EXPECT_EQ(Held(CurrencyType::Supplies), supplies - 35);
  ASSERT_TRUE(StepUntil([&] { return TopBar().IsAnimating(); }, 5s));
  StepFor(300ms);
  player.Screenshot("utility-used");
  ASSERT_TRUE(StepUntil([&] { return !TopBar().IsManual() && !TopBar().IsAnimating(); }, 10s));
  EXPECT_EQ(Shown(TopBarCurrencyType::Supplies), Held(CurrencyType::Supplies));
  EXPECT_EQ(Shown(Scenes::Generic::UI::TopBar::Domain::ToTopBarCurrency(CurrencyType::Present)), presents + 2);

  // Without the supplies for another use, its button waits; left alone, the bubble closes.
  EXPECT_FALSE(player.Find(bubble + "/use")->GetComponent<Button>()->IsInteractable());
  StepFor(3s);
  EXPECT_FALSE(player.Sees(bubble + "/use"));
}

TEST_F(Deliveries, TheCompassTakesTheCameraToAnAreaAndShowsWhereItIs) {
  ArriveAtTheMap();
  player.Tap("compass/compassButton");
  StepFor(500ms);
  player.Screenshot("compass-open");
  const auto interactable = [&](int area) {
    return player.Find(fmt::format("compass/area{}", area))->GetComponent<Button>()->IsInteractable();
  };
  // The camera looks at the clubhouse, which cannot be chosen.
  EXPECT_FALSE(interactable(1));
  EXPECT_TRUE(interactable(200));
  const auto face = [&] { return player.Find("compass/compassIndicator")->GetComponent<Image>()->GetSprite().Key(); };
  const std::string atHome = face();

  player.Tap("compass/area200");
  StepFor(300ms);
  EXPECT_FALSE(player.Sees("compass/locations"));
  ASSERT_TRUE(StepUntil(
      [] { return Get<IWorldMapPresenter>().ClubhouseCameraController()->TownAreasChanged()->contains(200); }, 5s));
  StepFor(1500ms);
  // At the plaza alone, the compass shows its icon; the back key closes its panel.
  ASSERT_EQ(Get<IWorldMapPresenter>().ClubhouseCameraController()->TownAreasChanged()->size(), 1u);
  EXPECT_NE(face(), atHome);
  player.Screenshot("compass-plaza");
  player.Tap("compass/compassButton");
  StepFor(500ms);
  EXPECT_FALSE(interactable(200));
  EXPECT_TRUE(interactable(1));
  player.PressBack();
  StepFor(500ms);
  EXPECT_FALSE(player.Sees("compass/locations"));
  player.Tap("compass/compassButton");
  StepFor(500ms);
  player.Tap("compass/area1");
  StepFor(2s);
  EXPECT_TRUE(Get<IWorldMapPresenter>().ClubhouseCameraController()->TownAreasChanged()->contains(1));
}

enum class Packaging { Vault, Box };

/// The connection struck while a delivery is claimed, before or after the server hands it out: a vault of currencies
/// that has come down, or a box of furniture that the truck has brought.
struct DeliveryFaults : WithFaults<Deliveries>, testing::WithParamInterface<std::tuple<Packaging, Moment, Fault>> {
  static constexpr std::string_view Furniture = "BingoHall/c_bingo_caller_01";

  void Send(Packaging packaging, Moment moment) {
    const auto hold = [&] {
      Hold(moment, Nio::Protocol::C_MAILBOX_CLAIM_ATTACHMENT, Nio::Protocol::S_MAILBOX_CLAIM_ATTACHMENT);
    };
    if (packaging == Packaging::Vault) {
      Deliver(Server::Products::LevelBundle(2));
      hold();
      GoToTheLobbyAndBack();
    } else {
      Buy(Furniture);
      hold();
      Get<IWorldMapPresenter>().OnCatalogClosed(true);
    }
    WaitUntilHeld();
  }

  /// Whether the server holds a delivery of this kind that is not claimed.
  bool IsWaiting(Packaging packaging) {
    const auto& products = server->Get<Server::Products>();
    return std::ranges::any_of(server.AccountOf(UserId()).Mails, [&](const auto& mail) {
      const Server::Bundle* bundle = products.FindBundle(mail.Bundle);
      const bool isBox = bundle != nullptr && bundle->Item != 0;
      return mail.Title.empty() && !mail.Claimed && isBox == (packaging == Packaging::Box);
    });
  }

  bool Stands(Packaging packaging) {
    if (packaging == Packaging::Vault) return player.Sees("vault");
    return player.Find("deliveryBox")->GetComponent<Scenes::Clubhouse::DeliveryBox>()->ItemCount() > 0;
  }

  std::size_t FurnitureHeld() const {
    const auto id = Get<IInventoryService>().GetItemIdByAssetName(Furniture);
    return Get<IInventoryService>().GetItemEntitiesByClubItemId(id).size();
  }

  std::size_t FurnitureOnServer() {
    const auto id = static_cast<int>(Get<IInventoryService>().GetItemIdByAssetName(Furniture));
    return std::ranges::count(server.AccountOf(UserId()).Items | std::views::values, id);
  }
};

TEST_P(DeliveryFaults, LeaveThePlayerAtAWorkingScreenWithTheServersBalances) {
  const auto [packaging, moment, fault] = GetParam();
  SCOPED_TRACE(fmt::format("{} {} the claim of a {}, PLUMTIDE_SEED={}", NameOf(fault), NameOf(moment),
                           packaging == Packaging::Vault ? "vault" : "box", seed));
  PlayThrough(fmt::format("delivery-fault-{}-{}-{}", static_cast<int>(packaging), static_cast<int>(moment),
                          static_cast<int>(fault)),
              [&] {
                ArriveAtTheMap();
                Send(packaging, moment);
                Inflict(fault);
                PlayOn();
                ExpectTheServersBalances();
                // An answer that comes late opens the delivery after all, and the player places what came out of a box.
                WaitOutTheHold();
                if (StepUntil([&] { return player.Sees("swapMenu/swapMenuShowItems"); }, 5s))
                  WalkThroughDeliveredItems();
                // The hub is the player's again, and a delivery stands only while the server still holds it.
                EXPECT_TRUE(StepUntil([&] { return IsHandedBack() && Stands(packaging) == IsWaiting(packaging); }, 30s))
                    << "a delivery " << (Stands(packaging) ? "stands" : "is gone") << ", and "
                    << (IsWaiting(packaging) ? "waits" : "was claimed");
                EXPECT_EQ(FurnitureHeld(), FurnitureOnServer());
              });
}

std::string DeliveryCaseName(const testing::TestParamInfo<std::tuple<Packaging, Moment, Fault>>& info) {
  constexpr std::array packagings{"Vault", "Box"};
  const auto [packaging, moment, fault] = info.param;
  return fmt::format("{}{}ClaimOfA{}", CaseNameOf(fault), CaseNameOf(moment),
                     packagings.at(static_cast<int>(packaging)));
}

INSTANTIATE_TEST_SUITE_P(Journeys, DeliveryFaults,
                         testing::Combine(testing::Values(Packaging::Vault, Packaging::Box), EveryMoment(),
                                          EveryFault()),
                         DeliveryCaseName);

}  // namespace
}  // namespace Testing
