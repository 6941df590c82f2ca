// Build mode by long presses, taps and drags on the clubhouse's furniture, against the real server.

#include "clubhouse/ClubhouseSignals.h"
#include "clubhouse/buildmode/IItemSwapMenuManager.h"
#include "clubhouse/buildmode/ItemSwapMenuPresenter.h"
#include "clubhouse/delivery/IDeliveryItemsService.h"
#include "clubhouse/hud/IClubhouseHudPresenter.h"
#include "clubhouse/hud/SectionComponents.h"
#include "clubhouse/map/CameraController.h"
#include "clubhouse/sections/IClubHouseService.h"
#include "clubhouse/world/ClubItemView.h"
#include "clubhouse/world/CustomizableSection.h"
#include "clubhouse/world/IWorldMapPresenter.h"
#include "clubhouse/world/ItemSpot.h"
#include "engine/core/DynamicInjection.h"
#include "framework/config/localization/LocalizationManager.h"
#include "platform/host/Screen.h"
#include "platform/host/Stage.h"
#include "platform/widgets/Label.h"
#include "platform/world/Camera.h"
#include "platform/world/Collider.h"
#include "protocol/common/CustomizationCommands.h"
#include "protocol/common/ShopCommands.h"
#include "server/economy/Wallet.h"
#include "support/journey/WithFaults.h"
#include "ui/events/GameEventSignal.h"

using Plumtide::Scenes::Clubhouse::Signals::FinishedShowingNewItems;
using Plumtide::Scenes::Clubhouse::UI::HUD::Own::Domain::ClubhouseFeatures;
using Plumtide::Scenes::Generic::GameEvents::ItemObtainedEvent;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Testing {
namespace {

using namespace Plumtide;
using namespace Plumtide::Scenes::Clubhouse;
using Services::Clubhouse::Catalog::Domain::ClubItemEntity;
using Services::Clubhouse::Delivery::Domain::DeliveryItemData;
using namespace Nio::Protocol;

constexpr int Hall = 9;

struct BuildMode : Journey {
  BuildMode() { ArriveAtTheMap(); }

  static IWorldMapPresenter& World() { return Get<IWorldMapPresenter>(); }
  static Camera& TheCamera() { return *World().ClubhouseCamera(); }
  static IClubhouseHudPresenter& Hud() { return *Engine::Core::DynamicInjection::TryResolve<IClubhouseHudPresenter>(); }
  static bool IsBuilding() { return *Hud().IsBuildModeActive(); }
  static ItemSwapMenuPresenter& Menu() { return dynamic_cast<ItemSwapMenuPresenter&>(*Hud().ItemSwapMenuPresenter()); }
  static int SelectedSpot() {
    const Ref<ItemSpotView> spot = *Menu().Model->CurrentItemSpotView;
    return spot ? spot->Id() : 0;
  }
  /// What the clubhouse shows on the spot, by its asset.
  static std::string OnSpot(int spot) {
    return Get<Services::Clubhouse::IClubHouseService>()
        .Model()
        .GetItemSpotForItem(spot, Hall)
        ->ItemEntity()
        .Value()
        ->Data->AssetName;
  }
  /// What the room draws on the spot, by its asset.
  std::string DrawnOn(int spot) const {
    return player.WaitFor(fmt::format("spot_{}", spot))->GetComponentInChildren<ClubItemView>()->Model->AssetName;
  }
  /// What the server has on the spot: an instance, or 0.
  std::int64_t PlacedOnServer(int spot) const {
    const auto& placed = server.AccountOf(UserId()).Sections.at(Hall).Placed;
    const auto found = placed.find(spot);
    return found != placed.end() ? found->second : 0;
  }

  ClubItemEntity& GiveItem(std::string_view asset) {
    const auto id = Get<IInventoryService>().GetItemIdByAssetName(asset);
    server->Change(UserId(),
                   [&](auto& account) { server->Get<Server::Wallet>().GiveItem(account, static_cast<int>(id)); });
    StepFrames(5);
    return *Get<IInventoryService>().GetItemEntitiesByClubItemId(id).back();
  }

  /// Through the service, as the unboxing finds it: the item stands on the spot.
  static void Place(int spot, const ClubItemEntity& item) {
    const Task<bool> placed = Get<Services::Clubhouse::IClubHouseService>().NotifyItemSwapped(spot, item);
    ASSERT_TRUE(StepUntil([&] { return placed.IsCompleted(); }, 4s) && placed.Result());
    StepFrames(5);
  }

  /// As the unboxing does once it has revealed a box: the gate is held, the clubhouse is still, and the items wait.
  void Unbox(std::vector<const ClubItemEntity*> items) {
    World().SetEventAvailable(false);
    Hud().SetClubhouseInteractable(ClubhouseFeatures::None);
    std::vector<std::shared_ptr<DeliveryItemData>> delivered;
    for (const ClubItemEntity* item : items)
      delivered.push_back(std::make_shared<DeliveryItemData>(DeliveryItemData{item->Data}));
    Get<CV::Framework::Core::Signals::ISignalSubscriber>().Subscribe(
        &walk, [this](const ItemObtainedEvent& obtained) { obtainedItems.push_back(obtained.ItemAssetName); });
    Get<CV::Framework::Core::Signals::ISignalSubscriber>().Subscribe<FinishedShowingNewItems>(
        &walk, [this](const auto&) { ++finished; });
    Hud().ItemSwapMenuPresenter()->EnableShowItemsButton(std::move(delivered));
    StepFor(1s);
  }

  /// The clubhouse is the player's again.
  void ExpectHandedBack() const {
    EXPECT_FALSE(IsBuilding());
    EXPECT_TRUE(World().IsEventAvailable());
    EXPECT_EQ(*Hud().EnabledClubhouseFeatures(), ClubhouseFeatures::All);
    EXPECT_EQ(finished, 1);
  }

  const Object walk;
  std::vector<std::string> obtainedItems;
  int finished = 0;

  void TapEntry(int index) {
    player.Tap("swapMenu/swapMenuItem" + std::to_string(index) + "/swapMenuEntry");
    StepFor(300ms);
  }

  /// The middle of the furniture on the spot, on the screen.
  Vector2 ItemOn(std::string_view spot) const {
    return player.WaitFor(spot)->GetComponentInChildren<ClubItemView>()->GetNode().ScreenRect().Center();
  }

  /// Holds the furniture until build mode comes on.
  void EnterOn(std::string_view spot) {
    LookAt(spot);
    StepFor(1s);
    player.Hold(ItemOn(spot), 1200ms);
    ASSERT_TRUE(StepUntil([] { return IsBuilding(); }, 2s));
    player.WaitFor("swapMenu/swapMenuEntry");
    StepFor(1s);
  }
};

TEST_F(BuildMode, ALongPressOnFurnitureOpensTheMenuOnItsSpotAndZoomsIn) {
  EnterOn("spot_91");
  player.Screenshot("buildmode-menu");
  EXPECT_NEAR(TheCamera().OrthographicSize(), 4.5f, 0.01f);
  EXPECT_EQ(SelectedSpot(), 91);
  EXPECT_EQ(player.TextOf("swapMenu/swapMenuLocation"), "Bingo Hall");
  // The empty choice, then the three styles; the one on the spot is chosen.
  EXPECT_TRUE(player.Sees("swapMenu/swapMenuItem3"));
  EXPECT_EQ(player.TextOf("swapMenu/swapMenuItemName"), "Seaside Bingo Table");

  player.Tap("swapMenu/swapMenuConfirm");
  EXPECT_TRUE(StepUntil([] { return !IsBuilding(); }, 2s));
  StepFor(1s);
  EXPECT_NEAR(TheCamera().OrthographicSize(), 5, 0.01f);
  EXPECT_FALSE(player.Sees("swapMenu"));
  EXPECT_TRUE(player.Sees("clubhouseHud/play"));
}

TEST_F(BuildMode, AHoldFillsTheRingAndAShortOneEntersNothing) {
  LookAt("spot_91");
  StepFor(1s);
  const Vector2 table = ItemOn("spot_91");
  player.Press(table);
  StepFor(600ms);
  EXPECT_TRUE(player.Sees("buildModeHold"));
  player.Screenshot("buildmode-hold");
  player.Release(table);
  StepFor(1s);
  EXPECT_FALSE(IsBuilding());

  player.Hold(table, 1200ms);
  ASSERT_TRUE(StepUntil([] { return IsBuilding(); }, 2s));
}

TEST_F(BuildMode, InBuildModeATapSelectsASpotAndADragTheSpotNearestTheMiddle) {
  EnterOn("spot_91");
  // What stands on the next spot is only junk, which is tapped like any furniture.
  player.TapAt(ItemOn("spot_93"));
  ASSERT_TRUE(StepUntil([] { return SelectedSpot() == 93; }, 2s));
  // A second long press changes nothing.
  player.Hold(ItemOn("spot_91"), 1200ms);
  StepFor(500ms);
  EXPECT_EQ(SelectedSpot(), 93);

  const Vector2 middle = Screen::Size() / 2;
  player.Drag(middle, middle + Vector2{250, 0});
  StepFor(2s);
  ASSERT_TRUE(IsBuilding());
  int nearest = 0;
  float best = 1e9f;
  for (int spot = 91; spot <= 95; ++spot) {
    const float distance =
        (World().GetItemSpotViewForId(Hall, spot)->GetNode().Position() - TheCamera().Position()).LengthSquared();
    if (distance < best) best = distance, nearest = spot;
  }
  EXPECT_EQ(SelectedSpot(), nearest);
}

TEST_F(BuildMode, AnOwnedItemIsPreviewedAndPlacedWhenDone) {
  const ClubItemEntity& sunset = GiveItem("BingoHall/c_bingo_tableset_02");
  EnterOn("spot_91");
  TapEntry(2);
  // The preview stands on the spot at once, and the server has heard nothing yet.
  EXPECT_EQ(DrawnOn(91), "BingoHall/c_bingo_tableset_02");
  EXPECT_NE(PlacedOnServer(91), sunset.InstanceId);
  player.Screenshot("buildmode-preview");

  player.Tap("swapMenu/swapMenuConfirm");
  ASSERT_TRUE(StepUntil([&] { return PlacedOnServer(91) == sunset.InstanceId; }, 3s));
  StepFor(500ms);
  EXPECT_EQ(OnSpot(91), "BingoHall/c_bingo_tableset_02");
  EXPECT_FALSE(IsBuilding());
  player.Screenshot("buildmode-placed");
}

TEST_F(BuildMode, DenyRestoresWhatStoodThereAndSendsNothing) {
  GiveItem("BingoHall/c_bingo_tableset_02");
  const std::int64_t before = PlacedOnServer(91);
  EnterOn("spot_91");
  TapEntry(0);
  TapEntry(2);
  player.Tap("swapMenu/swapMenuDeny");
  EXPECT_TRUE(StepUntil([] { return !IsBuilding(); }, 2s));
  StepFor(1s);
  EXPECT_EQ(PlacedOnServer(91), before);
  EXPECT_EQ(DrawnOn(91), "BingoHall/c_bingo_tableset_01");
}

TEST_F(BuildMode, TheBackKeyStepsOutAsCancelDoesOnceWhatStandsInFrontHasGone) {
  GiveItem("BingoHall/c_bingo_tableset_02");
  const std::int64_t before = PlacedOnServer(91);
  EnterOn("spot_91");
  TapEntry(2);

  // A window over build mode takes the key first.
  player.Tap("topBar/settings");
  player.WaitFor("settingsPopUp");
  StepFor(1s);
  player.PressBack();
  EXPECT_TRUE(StepUntil([&] { return !player.Sees("settingsPopUp"); }, 3s));
  StepFor(500ms);
  ASSERT_TRUE(IsBuilding());

  player.PressBack();
  EXPECT_TRUE(StepUntil([] { return !IsBuilding(); }, 2s));
  StepFor(1s);
  EXPECT_EQ(PlacedOnServer(91), before);
  EXPECT_EQ(DrawnOn(91), "BingoHall/c_bingo_tableset_01");
}

TEST_F(BuildMode, TheBackKeyTakesDeliveredItemsOnAsDoneDoesOnceTheyAreShown) {
  const ClubItemEntity& table = GiveItem("BingoHall/c_bingo_tableset_02");
  const ClubItemEntity& caller = GiveItem("BingoHall/c_bingo_caller_01");
  Place(91, table);
  Unbox({&table, &caller});
  // Before the items are shown there is no way back: they wait to be placed.
  player.PressBack();
  StepFor(500ms);
  ASSERT_TRUE(IsBuilding());
  EXPECT_TRUE(player.Sees("swapMenu/swapMenuShowItems"));

  // The table, on its spot: the key commits it and goes on to the caller, who flies into the hall's box.
  player.Tap("swapMenu/swapMenuShowItems");
  StepFor(2s);
  player.PressBack();
  EXPECT_TRUE(StepUntil([&] { return PlacedOnServer(91) == table.InstanceId; }, 3s));
  StepFor(2s);
  ASSERT_TRUE(IsBuilding());
  EXPECT_THAT(obtainedItems, testing::IsEmpty());
  player.PressBack();
  ASSERT_TRUE(StepUntil([] { return !IsBuilding(); }, 3s));
  ExpectHandedBack();
  EXPECT_THAT(obtainedItems, testing::ElementsAre("BingoHall/c_bingo_tableset_02", "BingoHall/c_bingo_caller_01"));
}

TEST_F(BuildMode, TheMenusButtonsSayDoneAndCancelAtTheirFullSizeInEachLanguageAndShape) {
  EnterOn("spot_91");
  for (const auto& [width, height] : {std::pair{1280, 720}, {1920, 1080}, {1440, 1080}}) {
    Stage::Current().Resize(width, height);
    for (const std::string language : {"en", "de"}) {
      CV::Framework::Localization::Core::LocalizationManager::Instance()->ChangeLanguage(language);
      StepFrames(3);
      for (const char* button : {"swapMenu/swapMenuConfirm", "swapMenu/swapMenuDeny"}) {
        // A caption that is given less room than its text is squeezed into it.
        const Ref<Platform::Label> caption = player.Find(button)->GetComponentInChildren<Platform::Label>();
        const float squeeze = caption->GetNode().Size().X / caption->PreferredSize().X;
        EXPECT_GE(squeeze, 0.99) << caption->Text() << " at " << width << "x" << height << ": " << squeeze;
      }
      player.Screenshot(fmt::format("buildmode-buttons-{}-{}x{}", language, width, height));
    }
  }
}

TEST_F(BuildMode, TheArrowsStepThroughTheSpotsAndTheEmptyChoiceTakesTheItemOff) {
  EnterOn("spot_91");
  // The menu's own choices at each spot come back as no click; the player's taps do, once each.
  std::vector<int> clicks;
  Menu().View->ItemClicked.Subscribe(&walk, [&clicks](int index) { clicks.push_back(index); });
  player.Tap("swapMenu/swapMenuRight");
  ASSERT_TRUE(StepUntil([] { return SelectedSpot() == 92; }, 2s));
  StepFor(1s);
  player.Screenshot("buildmode-next-spot");
  player.Tap("swapMenu/swapMenuLeft");
  ASSERT_TRUE(StepUntil([] { return SelectedSpot() == 91; }, 2s));
  StepFor(1s);
  // Before the hall stands the entrance, which is built from the start; the locked rooms are passed over.
  player.Tap("swapMenu/swapMenuLeft");
  ASSERT_TRUE(StepUntil([] { return SelectedSpot() == 124; }, 2s));
  EXPECT_EQ(player.TextOf("swapMenu/swapMenuLocation"), "Entrance");
  player.Tap("swapMenu/swapMenuRight");
  ASSERT_TRUE(StepUntil([] { return SelectedSpot() == 91; }, 2s));
  StepFor(1s);

  EXPECT_THAT(clicks, testing::IsEmpty());

  // Taking the table off is committed when the spot is left, by one removal.
  TapEntry(0);
  EXPECT_THAT(clicks, testing::ElementsAre(0));
  player.Tap("swapMenu/swapMenuLeft");
  ASSERT_TRUE(StepUntil([&] { return PlacedOnServer(91) == 0; }, 3s));
  EXPECT_TRUE(StepUntil([] { return SelectedSpot() != 91 && SelectedSpot() != 0; }, 2s));
}

TEST_F(BuildMode, AnEmptySpotShowsTheShadowOfWhatThePlayerCouldPutThere) {
  GiveItem("Entrance/c_entrance_giftstand_01");
  EnterOn("spot_91");
  player.Tap("swapMenu/swapMenuLeft");
  ASSERT_TRUE(StepUntil([] { return SelectedSpot() == 124; }, 2s));
  StepFor(1s);
  const Ref<ItemSpotView> stand = World().GetItemSpotViewForId(12, 124);
  ASSERT_TRUE(stand->ItemView());
  EXPECT_TRUE(stand->ItemView()->IsSilhouette());
  player.Screenshot("buildmode-shadow");

  TapEntry(1);
  ASSERT_TRUE(stand->ItemView());
  EXPECT_EQ(stand->ItemView()->Model->AssetName, "Entrance/c_entrance_giftstand_01");
}

TEST_F(BuildMode, AnUnownedItemIsBoughtFromTheMenuAndComesByDelivery) {
  const auto diamonds = Get<IInventoryService>().GetCurrencyCount(CurrencyType::Diamonds);
  EnterOn("spot_91");
  TapEntry(3);
  // A preview only: done cannot place what the player does not own.
  EXPECT_FALSE(player.WaitFor("swapMenu/swapMenuConfirm")->GetComponent<Button>()->IsInteractable());
  EXPECT_EQ(DrawnOn(91), "BingoHall/c_bingo_tableset_03");
  player.Screenshot("buildmode-buy");
  player.Tap("swapMenu/swapMenuBuy");
  ASSERT_TRUE(StepUntil([] { return !IsBuilding(); }, 3s));
  EXPECT_TRUE(
      StepUntil([&] { return Get<IInventoryService>().GetCurrencyCount(CurrencyType::Diamonds) < diamonds; }, 3s));
  EXPECT_TRUE(StepUntil(
      [] { return *Get<Services::Clubhouse::Delivery::IDeliveryItemsService>().UnclaimedMailCount() == 1; }, 3s));
  StepFor(1s);
  // The table that the player owns stays.
  EXPECT_EQ(DrawnOn(91), "BingoHall/c_bingo_tableset_01");
}

// The piece bought on a spot comes by truck, takes that spot, and the walk offers it beside the one it replaced.
TEST_F(BuildMode, APieceBoughtInBuildModeTakesItsSpotWhenItIsDelivered) {
  EnterOn("spot_91");
  TapEntry(3);
  player.Tap("swapMenu/swapMenuBuy");
  ASSERT_TRUE(StepUntil([] { return !IsBuilding(); }, 3s));
  player.WaitFor("unboxing/unboxedItem", 30s);
  player.Tap("swapMenu/swapMenuShowItems", 30s);
  ASSERT_TRUE(StepUntil([] { return SelectedSpot() == 91; }, 5s));
  StepFor(1500ms);
  EXPECT_EQ(OnSpot(91), "BingoHall/c_bingo_tableset_03");
  EXPECT_TRUE(player.Sees("swapMenu/swapMenuItem1"));
  player.Screenshot("buildmode-bought-on-spot");
  player.Tap("swapMenu/swapMenuConfirm");
  ASSERT_TRUE(StepUntil([] { return !IsBuilding(); }, 5s));
  StepFor(1s);
  EXPECT_EQ(OnSpot(91), "BingoHall/c_bingo_tableset_03");
  EXPECT_EQ(DrawnOn(91), "BingoHall/c_bingo_tableset_03");
  const std::int64_t placed = PlacedOnServer(91);
  const auto& items = server.AccountOf(UserId()).Items;
  ASSERT_TRUE(items.contains(placed));
  EXPECT_EQ(items.at(placed), Get<IInventoryService>().GetItemIdByAssetName("BingoHall/c_bingo_tableset_03"));
}

TEST_F(BuildMode, APrizeSaysItIsWonInRoundsAndOffersNoPurchase) {
  server->Change(UserId(), [&](auto& account) {
    server->Get<Server::Wallet>().Give(account, {{"Coins", 2000}, {"MetalBar", 3}}, 700);
  });
  StepFrames(5);
  const auto& sections = Get<Services::Clubhouse::IClubHouseService>();
  const TaskCompletionSource<bool> built;
  Get<Services::Clubhouse::IClubHouseService>().BuildSection(
      *sections.Model().FindSection(4)->Data(),
      {Lifetime::Forever(), [built](bool success) { built.TrySetResult(success); }});
  ASSERT_TRUE(StepUntil([&] { return built.GetTask().IsCompleted(); }, 5s) && built.GetTask().Result());
  // The room's townsperson has a word about it first.
  if (StepUntil([&] { return player.Sees("story"); }, 5s)) {
    while (player.Sees("story")) {
      player.Tap("story/continue");
      StepFor(1s);
    }
  }
  // So does the new level.
  while (StepUntil([&] { return player.Sees("levelUp/claim"); }, 3s)) {
    player.Tap("levelUp/claim");
    player.WaitUntilGone("levelUp");
  }
  StepFor(1s);

  EnterOn("spot_41");
  // The royal cabinet is a prize of a collection open at this level.
  TapEntry(3);
  EXPECT_TRUE(player.Sees("swapMenu/swapMenuItem3/swapMenuPrize"));
  EXPECT_FALSE(player.Sees("swapMenu/swapMenuBuy"));
  EXPECT_FALSE(player.WaitFor("swapMenu/swapMenuConfirm")->GetComponent<Button>()->IsInteractable());
  player.Screenshot("buildmode-prize");
}

TEST_F(BuildMode, ARefusedPurchaseClosesTheMenuAndSaysWhy) {
  EnterOn("spot_91");
  TapEntry(3);
  server.Faults().Refuse(C_GAME_SHOP_BUY, 7);
  player.Tap("swapMenu/swapMenuBuy");
  ASSERT_TRUE(StepUntil([] { return !IsBuilding(); }, 3s));
  player.WaitFor("errorToast");
  EXPECT_THAT(player.TextOf("errorToast"), testing::StartsWith("Buying error: "));
  StepFor(600ms);
  player.Screenshot("buildmode-buy-refused");
  EXPECT_EQ(DrawnOn(91), "BingoHall/c_bingo_tableset_01");
}

TEST_F(BuildMode, AnItemTakenOffWaitsInItsSectionsBoxWhichOpensTheMenu) {
  EnterOn("spot_91");
  TapEntry(0);
  player.Tap("swapMenu/swapMenuConfirm");
  ASSERT_TRUE(StepUntil([&] { return PlacedOnServer(91) == 0; }, 3s));
  StepFor(1s);

  // With nothing placed in the hall, its box holds the table.
  player.WaitFor("box_BingoHall");
  LookAt("box_BingoHall");
  StepFor(1s);
  player.Screenshot("buildmode-box");
  player.TapAt(player.WaitFor("box_BingoHall")->GetComponentInChildren<Collider>()->GetNode().ScreenRect().Center());
  ASSERT_TRUE(StepUntil([] { return IsBuilding(); }, 2s));
  EXPECT_EQ(SelectedSpot(), 91);
}

TEST_F(BuildMode, AnEntryCountsItsFreeCopiesAndEachDeliveredCopyIsShownApart) {
  const ClubItemEntity& first = GiveItem("BingoHall/c_bingo_caller_01");
  GiveItem("BingoHall/c_bingo_caller_01");
  const ClubItemEntity& third = GiveItem("BingoHall/c_bingo_caller_01");
  LookAt("spot_92");
  StepFor(1s);
  player.Hold(ItemOn("spot_92"), 1200ms);
  ASSERT_TRUE(StepUntil([] { return SelectedSpot() == 92; }, 2s));
  StepFor(1s);
  EXPECT_EQ(player.TextOf("swapMenu/swapMenuItem1/swapMenuItemCount"), "3");
  // The chosen one stands on the spot, so two are left.
  TapEntry(1);
  EXPECT_EQ(player.TextOf("swapMenu/swapMenuItem1/swapMenuItemCount"), "2");
  player.Screenshot("buildmode-count");

  const auto delivered = std::make_shared<DeliveryItemData>(DeliveryItemData{first.Data});
  const auto shown = Get<IItemSwapMenuManager>().GetShowDataFromDeliveryData({delivered, delivered});
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].NewItem->InstanceId, third.InstanceId);
  EXPECT_GT(shown[0].NewItem->InstanceId, shown[1].NewItem->InstanceId);
  EXPECT_EQ(shown[1].ShowTarget, ShowTargetType::Section);
}

TEST_F(BuildMode, DeliveredItemsAreWalkedThroughOnTheirSpotsAndIntoTheirBoxes) {
  const ClubItemEntity& table = GiveItem("BingoHall/c_bingo_tableset_02");
  const ClubItemEntity& caller = GiveItem("BingoHall/c_bingo_caller_01");
  Place(91, table);
  Unbox({&table, &caller});
  ASSERT_TRUE(IsBuilding());
  EXPECT_FALSE(player.Sees("swapMenu/swapMenuConfirm"));
  EXPECT_FALSE(player.Sees("swapMenu/swapMenuDeny"));
  EXPECT_EQ(player.TextOf("swapMenu/swapMenuLocation"), "Delivery");
  player.Screenshot("buildmode-delivery");

  // The table stands on its spot already: the camera goes there, and the menu offers it beside the one it replaced.
  player.Tap("swapMenu/swapMenuShowItems");
  StepFor(500ms);
  EXPECT_EQ(SelectedSpot(), 91);
  EXPECT_FALSE(player.Sees("swapMenu/swapMenuShowItems"));
  EXPECT_FALSE(player.Sees("swapMenu/swapMenuLeft"));
  EXPECT_TRUE(player.Sees("swapMenu/swapMenuItem1"));
  EXPECT_FALSE(player.Sees("swapMenu/swapMenuItem2"));
  StepFor(1500ms);
  EXPECT_FLOAT_EQ(World().GetItemSpotViewForId(Hall, 91)->ItemColor().A, 1);
  player.Screenshot("buildmode-delivery-spot");

  // The caller stands nowhere: it flies into the hall's box.
  Ref<ClubhouseEmptySectionBox> box;
  for (const auto& section : World().AllSectionViews()) {
    if (section->SectionType() == Hall) box = section->SectionBox();
  }
  ASSERT_TRUE(box);
  const int boxed = box->Count();
  player.Tap("swapMenu/swapMenuConfirm");
  EXPECT_EQ(PlacedOnServer(91), table.InstanceId);
  StepFor(400ms);
  player.Screenshot("buildmode-delivery-box");
  ASSERT_TRUE(StepUntil([&] { return box->Count() == boxed + 1; }, 5s));
  EXPECT_THAT(obtainedItems, testing::IsEmpty());

  player.Tap("swapMenu/swapMenuConfirm");
  ASSERT_TRUE(StepUntil([] { return !IsBuilding(); }, 3s));
  ExpectHandedBack();
  EXPECT_THAT(obtainedItems, testing::ElementsAre("BingoHall/c_bingo_tableset_02", "BingoHall/c_bingo_caller_01"));
  EXPECT_EQ(box->Count(), boxed + 1);
}

TEST_F(BuildMode, AFailedCommitInTheMiddleOfAWalkHandsTheClubhouseBack) {
  const ClubItemEntity& table = GiveItem("BingoHall/c_bingo_tableset_02");
  const ClubItemEntity& caller = GiveItem("BingoHall/c_bingo_caller_01");
  Place(91, table);
  Place(92, caller);
  Unbox({&table, &caller});
  player.Tap("swapMenu/swapMenuShowItems");
  StepFor(1s);
  // The old table goes back, which is committed as the walk moves on, and refused.
  TapEntry(0);
  ExpectError("response error");
  server.Faults().Refuse(C_CUSTOMIZATION_SET_GAME_ITEM, 6);
  player.Tap("swapMenu/swapMenuConfirm");
  ASSERT_TRUE(StepUntil([] { return !IsBuilding(); }, 5s));
  StepFor(500ms);
  ExpectHandedBack();
  EXPECT_EQ(PlacedOnServer(91), table.InstanceId);
  EXPECT_TRUE(player.Sees("clubhouseHud/play"));
}

/// The connection struck while build mode puts an item on its spot, before or after the server places it.
struct BuildModeFaults : WithFaults<BuildMode>, testing::WithParamInterface<std::tuple<Moment, Fault>> {
  /// The instance that the clubhouse shows on the spot, or 0.
  static std::int64_t ShownOn(int spot) {
    const auto placed = Get<Services::Clubhouse::IClubHouseService>().Model().GetItemSpotForItem(spot, Hall);
    return placed && placed->ItemEntity().Value() ? placed->ItemEntity().Value()->InstanceId : 0;
  }
};

TEST_P(BuildModeFaults, LeaveThePlayerAtAWorkingScreenWithTheServersClubhouse) {
  const auto [moment, fault] = GetParam();
  SCOPED_TRACE(fmt::format("{} {} a commit, PLUMTIDE_SEED={}", NameOf(fault), NameOf(moment), seed));
  PlayThrough(fmt::format("buildmode-fault-{}-{}", static_cast<int>(moment), static_cast<int>(fault)), [&] {
    GiveItem("BingoHall/c_bingo_tableset_02");
    EnterOn("spot_91");
    TapEntry(2);
    Hold(moment, C_CUSTOMIZATION_SET_GAME_ITEM, S_CUSTOMIZATION_SET_GAME_ITEM_RESPONSE);
    player.Tap("swapMenu/swapMenuConfirm");
    WaitUntilHeld();
    Inflict(fault);
    PlayOn();
    WaitOutTheHold();
    ExpectTheServersBalances();
    // An answer that is held back may come after the game has given up on it.
    EXPECT_TRUE(StepUntil([&] { return !IsBuilding() && ShownOn(91) == PlacedOnServer(91); }, 90s))
        << ShownOn(91) << " shown, " << PlacedOnServer(91) << " placed";
  });
}

std::string BuildModeCaseName(const testing::TestParamInfo<std::tuple<Moment, Fault>>& info) {
  const auto [moment, fault] = info.param;
  return fmt::format("{}{}Commit", CaseNameOf(fault), CaseNameOf(moment));
}

INSTANTIATE_TEST_SUITE_P(Journeys, BuildModeFaults, testing::Combine(EveryMoment(), EveryFault()), BuildModeCaseName);

}  // namespace
}  // namespace Testing
