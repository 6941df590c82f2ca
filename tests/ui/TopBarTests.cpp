/*
 * Drives a top bar over a player's balances, experience and furniture, and checks what its
 * counters, level button, reward windows and inventory show. Typically a test changes a held
 * amount in the services, steps the scene and compares the amount shown with the amount held.
 * While somebody holds a manual operation handle the shown values stand still, and AnimateCurrency
 * or the return of the handle brings them up to date. The reward tests pass such a handle to a
 * window, which then has to give it back.
 */
#include "engine/audiosignals/AudioSignals.h"
#include "framework/core/features/FeaturesConfig.h"
#include "framework/rewardwindow/RewardOverviewWindowFactory.h"
#include "platform/scene/ViewTypes.h"
#include "support/scene/TopBarServices.h"
#include "ui/SharedUiTest.h"
#include "ui/bag/InventoryPopUpController.h"
#include "ui/dialogs/DialogController.h"
#include "ui/rewardoverview/PtdRewardOverviewWindow.h"
#include "ui/topbar/TopBarComponentPresenter.h"

using Plumtide::Scenes::Generic::UI::RewardOverview::PtdRewardOverviewWindowController;
using Plumtide::Scenes::Generic::UI::RewardOverview::PtdRewardOverviewWindowItem;
using Plumtide::Scenes::Generic::UI::RewardOverview::PtdRewardOverviewWindowView;

namespace FeaturesConfig = CV::Framework::FeaturesConfig;

using CV::Framework::NonExistentFeatureHandling;
using Plumtide::Scenes::Generic::UI::Dialog::TopBarHidingDialogController;
using Plumtide::Scenes::Generic::UI::Inventory::InstallInventoryPopUp;
using Plumtide::Scenes::Generic::UI::Inventory::Components::InventoryItemComponentView;
using Plumtide::Scenes::Generic::UI::TopBar::TopBarComponentModel;
using Plumtide::Scenes::Generic::UI::TopBar::TopBarComponentPresenter;
using Plumtide::Scenes::Generic::UI::TopBar::TopBarComponentView;
using Plumtide::Scenes::Generic::UI::TopBar::Attaching::Domain::TopBarAttachmentSettings;
using Plumtide::Scenes::Generic::UI::TopBar::Domain::TopBarCurrencyType;
using Plumtide::Scenes::Generic::UI::TopBar::Domain::ToTopBarCurrency;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Testing {
namespace {

using namespace Plumtide;
using namespace Plumtide::Scenes::Generic;
using namespace CV::Framework::Inventory;
using namespace CV::Framework::Inventory::UI::RewardOverview;
using enum CurrencyType;
using testing::ElementsAre;

class TopBar : public SharedUiTest {
 protected:
  // Balances and experience are set before the bar is created, so it starts out with them; the bar
  // comes last because it needs the view, and the view needs the canvas made by Enter.
  TopBar() {
    FeaturesConfig::Init({}, NonExistentFeatureHandling::Enabled);
    ViewTypes::Register<PtdRewardOverviewWindowItem, PtdRewardOverviewWindowView>();
    services.SetExperiencePoints(140);
    Held(Coins) = 1'250'000;
    Held(Diamonds) = 64;
    Enter([](Container& scene) {
      InstallInventoryPopUp(scene);
      InventoryInstaller::InstallBindings(scene);
    });
    Registration().Register<PtdRewardOverviewWindowController>(Resolve<RewardOverviewWindowFactory>().get(),
                                                               &RewardOverviewWindowFactory::CreateWindow);
    view = Show("TopBar {}", canvas)->GetComponent<TopBarComponentView>();
    bar = Resolve<Container>()->Create<TopBarComponentPresenter>(view, std::make_shared<TopBarComponentModel>());
  }

  ReactiveProperty<std::int64_t>& Held(CurrencyType currency) { return services.Inventory->Amount(currency); }
  // The value on display, which may lag behind Held while a handle is out or a fly-in runs.
  std::int64_t Shown(CurrencyType currency) const { return bar->GetCurrencyCount(ToTopBarCurrency(currency)); }

  /// What the counters that can be seen show, from the left, once they have come to rest.
  std::vector<std::string> Counters() {
    StepFor(600ms);
    std::vector<std::string> amounts;
    for (const auto& counter : view->AllCurrencyComponents()) {
      const Node& node = counter->GetNode();
      if (node.Alpha() > 0) amounts.push_back(node.Find("amount")->GetComponent<Label>()->Text());
    }
    return amounts;
  }

  TopBarServices services{*Services};
  Ref<TopBarComponentView> view;
  std::shared_ptr<TopBarComponentPresenter> bar;
};

TEST_F(TopBar, ACurrencyKeepsItsSlotAndNewOnesFillTheGapsByPriority) {
  Held(Energy) = 3;
  Held(Wine) = 7;
  Held(Dice) = 9;
  services.Profile->SetEnergyNextRecoveryInSec(65);
  bar->SetDisplayedCurrencies({Wine, Dice, Energy, Diamonds, Coins, Coins});
  bar->SetAttachmentSettings(std::make_shared<TopBarAttachmentSettings>(TopBarAttachmentSettings{true, true, true}));
  // Coins are listed twice but take one slot, and with four slots in all there is none left for
  // the dice. The order is the bar's own, not that of the list.
  EXPECT_THAT(Counters(), ElementsAre("1 250 000", "64", "3", "7"));
  EXPECT_EQ(player.TextOf("slot3/timer"), "1:05");
  EXPECT_EQ(player.TextOf("level/earned"), "2");
  EXPECT_FALSE(player.Find("level")->GetComponent<Button>()->IsInteractable()) << "it opens nothing yet";
  player.Screenshot("top-bar");

  bar->SetDisplayedCurrencies({Wine});
  StepFrames(3);
  bar->SetDisplayedCurrencies({Wine, Energy, Dice});
  // Wine keeps the place it had at the right end; energy and dice fill slots to its left, although
  // wine comes first in the list.
  EXPECT_THAT(Counters(), ElementsAre("3", "9", "7"));
}

TEST_F(TopBar, OfTwoTimesToShowACurrencyTheLongerWins) {
  bar->ShowCurrencyTemporarily(2s, {Coins, None});
  bar->ShowCurrencyTemporarily(1s, {Coins});
  bar->SetDisplayedCurrencies({Diamonds}, false);
  bar->ShowCurrencyTemporarily(1s, {Diamonds});
  StepFor(1500ms);
  // At 1.5s the coins are still there: the later request for 1s has not shortened the first one's
  // 2s.
  EXPECT_THAT(bar->CurrentShownCurrencies(), ElementsAre(Diamonds, Coins));
  StepFor(1s);
  // At 2.5s the coins are gone. The diamonds' own second is over too, but they stay as a displayed
  // currency.
  EXPECT_THAT(bar->CurrentShownCurrencies(), ElementsAre(Diamonds));
}

TEST_F(TopBar, AHandleFreezesTheValuesUntilTheLastFlyInHasEnded) {
  const auto& arrivals = Record<Engine::Audio::Signals::Rewards::RewardCoins>();
  const std::uint32_t handle = bar->GetManualOperationHandle();
  Held(Coins) = 1'251'000;
  Held(Diamonds) = 70;
  EXPECT_TRUE(bar->HasChangedValue(TopBarCurrencyType::Coins));
  EXPECT_EQ(bar->AnimateCurrency(TopBarCurrencyType::Energy, Vector2(), WindowLayer::PopUp), 0s);
  EXPECT_EQ(bar->AnimateCurrency(TopBarCurrencyType::Coins, Vector2(), WindowLayer::PopUp), 1.5s);
  // The handle is back before the fly-in ends; the values must still stay frozen until then, also
  // the diamonds, which do not fly.
  bar->ReturnManualOperationHandle(handle);

  StepFor(1500ms);
  // The 1.5s returned above is not the end of the fly-in: the count is still between the old and
  // the new amount.
  EXPECT_THAT(Shown(Coins), testing::AllOf(testing::Gt(1'250'000), testing::Lt(1'251'000)));
  EXPECT_EQ(Shown(Diamonds), 64);
  ASSERT_TRUE(StepUntil([&] { return !bar->IsAnimating(); }, 2s));
  EXPECT_EQ(arrivals.size(), 15u);
  EXPECT_EQ(Shown(Coins), 1'251'000);
  EXPECT_EQ(Shown(Diamonds), 70);
  EXPECT_FALSE(bar->HasChangedValues());
}

TEST_F(TopBar, AFlyInThatIsStoppedOrDisposedEarlyLeavesNothingHanging) {
  const std::uint32_t handle = bar->GetManualOperationHandle();
  // More than 32 bits can hold, so the amount has to stay 64 bits wide all the way to the counter.
  Held(Wine) = 5'000'000'000;
  bar->AnimateCurrency(TopBarCurrencyType::Wine, Vector2(), WindowLayer::PopUp);
  // Stopping has to bring the count to its end within 200ms, although the handle is still out.
  bar->StopAnimatingNew();
  ASSERT_TRUE(StepUntil([&] { return !bar->IsAnimating(); }, 200ms));
  EXPECT_EQ(Shown(Wine), 5'000'000'000);

  Held(Coins) = 2'000'000;
  bar->AnimateCurrency(TopBarCurrencyType::Coins, Vector2(), WindowLayer::PopUp);
  StepFor(500ms);
  bar->Dispose();
  // The handle comes back after the bar is disposed, and the 4s let whatever is left of the fly-in
  // run out.
  bar->ReturnManualOperationHandle(handle);
  StepFor(4s);
  EXPECT_FALSE(view);
}

TEST_F(TopBar, TheLevelCountsThroughEachBoundaryAndEndsFullAtTheTop) {
  std::vector<int> levels;
  view->LevelFillComponent->LeveledUp.Subscribe(&stage, [&](int level, bool) { levels.push_back(level); });
  services.SetExperiencePoints(320);
  StepFor(2100ms);
  // The expected numbers fit levels of 100 points: 140 is level 2, 320 passes the starts of 3 and
  // 4 and ends at (320 - 300) / 100 = 0.2 of level 4.
  EXPECT_THAT(levels, ElementsAre(3, 4));
  EXPECT_NEAR(view->LevelFillComponent->ShownLevelPercentage(), 0.2f, 0.001f);

  services.SetExperiencePoints(900);
  StepFor(2100ms);
  EXPECT_EQ(player.TextOf("level/earned"), "5");
  // Level 5 is the last, so points beyond it leave the bar full instead of starting a new level.
  EXPECT_EQ(view->LevelFillComponent->ShownLevelPercentage(), 1);

  services.SetExperiencePoints(10);
  EXPECT_EQ(player.TextOf("level/earned"), "1");
}

TEST_F(TopBar, TheLevelButtonPopsInOnItsAppearTrigger) {
  view->LevelAnimator->SetTrigger("appear");
  StepFor(100ms);
  EXPECT_EQ(view->LevelAnimator->State(), "Appear");
  StepFor(400ms);
  EXPECT_EQ(view->LevelAnimator->State(), "Start");
}

TEST_F(TopBar, ThePotentialBarCountsTheExperienceThatWaitsInTheMails) {
  const auto& earned = *view->LevelFillComponent;
  const auto& potential = *view->PotentialLevelFillComponent;
  services.SetUnclaimedExperiencePoints(120);
  bar->UpdatePotentialExperience();
  bar->SetIsDisplayingPotentialExperience(true);
  StepFor(2100ms);
  // 140 earned and 120 unclaimed points make 260; the fill counts in hundredths of a point. It
  // stands at 0.6 of the next level, while the earned one stays at 0.4.
  EXPECT_EQ(potential.TargetExperience(), 260 * 100);
  EXPECT_NEAR(potential.ShownLevelPercentage(), 0.6f, 0.001f);
  EXPECT_NEAR(earned.ShownLevelPercentage(), 0.4f, 0.001f);
  EXPECT_EQ(potential.GetNode().Alpha(), 1);

  // Once the mails are claimed their experience is the player's own.
  services.SetExperiencePoints(260);
  // The sum is still 260 + 0, so the potential target does not move while the earned bar catches
  // up with it.
  services.SetUnclaimedExperiencePoints(0);
  bar->UpdatePotentialExperience();
  bar->SetIsDisplayingPotentialExperience(false);
  StepFor(2100ms);
  EXPECT_EQ(potential.TargetExperience(), 260 * 100);
  EXPECT_NEAR(earned.ShownLevelPercentage(), 0.6f, 0.001f);
  EXPECT_EQ(potential.GetNode().Alpha(), 0);
}

TEST_F(TopBar, ItFollowsTheActiveWindow) {
  bar->SetDisplayedCurrencies({Coins});
  Windows().Open<TopBarHidingDialogController>(DialogParameters().WithButton("OK"));
  StepFor(1s);
  // The screen is 720 high and Y grows upwards, so the whole bar is now above the top edge, give
  // or take one.
  EXPECT_GE(view->GetNode().ScreenRect().Min.Y, 719);
  player.Tap("dialog/first");
  // The bar comes back without the coins that were set before the dialog opened.
  EXPECT_THAT(Counters(), testing::IsEmpty());
  EXPECT_NEAR(view->GetNode().ScreenRect().Max().Y, 720, 0.5);
  EXPECT_FALSE(view->InventoryButton->IsInteractable() || player.Sees("topBar/settings"));
}

TEST_F(TopBar, ThePlainRewardWindowListsALineForEachItemAndClosesByItsButton) {
  const BundleContent content{{{MerchandiseType::PlayMoney, 2, 100}, {MerchandiseType::PlayMoney, 6, 5}}};
  Windows().Open<RewardOverviewWindowController>(std::make_shared<RewardOverviewWindowParameters>(content));
  const auto window = player.WaitFor("RewardOverview")->GetComponent<RewardOverviewWindowView>();
  EXPECT_TRUE(StepUntil([&] { return window->Items.size() == 2; }));
  player.Tap("RewardOverview/close");
  player.WaitUntilGone("RewardOverview");
}

TEST_F(TopBar, RewardsFlyInOnceTheirBalancesHaveArrived) {
  Speak("de");
  const BundleContent bundle{{{MerchandiseType::PlayMoney, static_cast<int>(Coins), 25'000},
                              {MerchandiseType::CollectableComponent, static_cast<int>(Wine), 12}}};
  const std::uint32_t handle = bar->GetManualOperationHandle();
  Windows()
      .Open<PtdRewardOverviewWindowController>(std::make_shared<RewardOverviewWindowParameters>(bundle))
      ->SetTopBarOperationHandle(handle);
  // Just the coins have arrived, 1 250 000 + 25 000. The wine is missing, so the handle is still
  // out at the check below.
  Held(Coins) = 1'275'000;
  StepFor(2500ms);
  EXPECT_EQ(view->GetNode().GetSorting(), (Sorting{SortingLayer::Dialog, 1}));
  EXPECT_TRUE(bar->IsManual());
  player.Screenshot("reward-overview");

  // With the last balance in, the wine can fly and the window gives the handle back by itself.
  Held(Wine) = 12;
  StepFor(3s);
  EXPECT_FALSE(bar->IsManual() || bar->IsAnimating());
  EXPECT_THAT(Counters(), ElementsAre("1 275 000", "12"));
}

TEST_F(TopBar, ClosingTheRewardsEarlyGivesTheHandleBack) {
  const BundleContent bundle{{{MerchandiseType::PlayMoney, static_cast<int>(Coins), 5}}};
  for (const Seconds wait : {0s, 1s}) {
    const std::uint32_t handle = bar->GetManualOperationHandle();
    const auto window =
        Windows().Open<PtdRewardOverviewWindowController>(std::make_shared<RewardOverviewWindowParameters>(bundle));
    window->SetTopBarOperationHandle(handle);
    Held(Coins) = *Held(Coins) + 5;
    StepFor(wait);
    window->Close();
    // No step in between: Close itself has to return the handle and bring the count up to date.
    EXPECT_EQ(Shown(Coins), *Held(Coins));
    StepFor(1s);
  }
}

TEST_F(TopBar, TheInventoryListsWhatIsHeldAndGrowsByWholeRows) {
  using Services::Clubhouse::Catalog::Domain::ClubItemState;
  int amount = 0;
  for (const auto& currency : Enumerators<CurrencyType>) {
    // The formula gives 1, 4, 13, 40 and so on, and the + 1 keeps each amount above zero, since a
    // currency that is not held gets no slot.
    if (currency.Value >= TimberPlanks && currency.Value != Dice)
      Held(currency.Value) = amount = amount * 3 % 20011 + 1;
  }
  const auto board = std::make_shared<Services::Clubhouse::Catalog::Domain::ClubItemData>();
  board->AssetName = "BingoHall/c_bingo_board_01";
  board->DisplayNameLocalizationKey = "itemname_c_bingo_board_01";
  for (const auto state : {ClubItemState::Unlocked, ClubItemState::Placed, ClubItemState::Unlocked}) {
    const int id = services.Inventory->Owned.Count();
    services.Inventory->Owned.Add(
        id, std::make_shared<Services::Clubhouse::Catalog::Domain::ClubItemEntity>(board, id, state));
  }
  const auto count = [this](auto isCounted) {
    return std::ranges::count_if(player.Find("slots")->GetComponentsInChildren<InventoryItemComponentView>(),
                                 isCounted);
  };
  const auto shown = [](const auto& slot) { return slot->IsActiveAndEnabled(); };
  const auto filled = [](const auto& slot) { return slot->Model != nullptr; };

  bar->SetAttachmentSettings(std::make_shared<TopBarAttachmentSettings>(TopBarAttachmentSettings{true, true}));
  player.Tap("topBar/inventory");
  player.Tap("slots/slot8");
  StepFor(500ms);
  EXPECT_EQ(count(filled), 20) << "neither the supplies nor the dice";
  // 20 filled slots round up to 24, which fits four rows of six.
  EXPECT_EQ(count(shown), 24);
  player.Screenshot("inventory");
  Held(Dice) = 1;
  // The popup follows the balances while it is open, and without a step.
  EXPECT_EQ(count(filled), 21);

  EXPECT_FALSE(player.Sees("inventoryPopUp/noFurniture"));
  player.Tap("furniture");
  player.Tap("slots/slot0");
  StepFor(500ms);
  EXPECT_FALSE(player.Sees("inventoryPopUp/noFurniture"));
  EXPECT_EQ(count(shown), 18);
  // Of the three boards the placed one is not in the bag; the two others are alike and share one
  // slot with the number 2.
  EXPECT_EQ(player.TextOf("slots/slot0/item"), "2");
  EXPECT_EQ(player.TextOf("tooltip"), "Seaside Number Board");
  Speak("de");
  player.Screenshot("inventory-furniture");
}

TEST_F(TopBar, AnInventoryWithoutFurnitureSaysWhereTheFurnitureIs) {
  using Services::Clubhouse::Catalog::Domain::ClubItemState;
  const auto board = std::make_shared<Services::Clubhouse::Catalog::Domain::ClubItemData>();
  board->AssetName = "BingoHall/c_bingo_board_01";
  // The only piece is placed, so the tab stays empty although something is owned.
  services.Inventory->Owned.Add(
      0, std::make_shared<Services::Clubhouse::Catalog::Domain::ClubItemEntity>(board, 0, ClubItemState::Placed));
  bar->SetAttachmentSettings(std::make_shared<TopBarAttachmentSettings>(TopBarAttachmentSettings{true, true}));
  player.Tap("topBar/inventory");
  player.Tap("furniture");
  StepFor(500ms);
  EXPECT_EQ(player.TextOf("inventoryPopUp/noFurniture"),
            "No furniture in your bag: all that you own stands in your clubhouse.");
  player.Screenshot("inventory-no-furniture");
  Speak("de");
  player.Screenshot("inventory-no-furniture-de");
  player.Tap("collectibles");
  StepFor(300ms);
  EXPECT_FALSE(player.Sees("inventoryPopUp/noFurniture"));
}

}  // namespace
}  // namespace Testing
