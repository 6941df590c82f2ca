// The tutorial's later stages, each by taps in the real game against the local server, from an account that the
// server has placed at that stage: the card selection, the catalog and its delivery, the missions, and the name
// selection with the welcome letter.

#include "clubhouse/catalog/ui/CatalogItemComponent.h"
#include "clubhouse/hud/ClubhouseHudPresenter.h"
#include "framework/core/windows/IWindowManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "server/core/Settings.h"
#include "server/economy/Wallet.h"
#include "support/journey/Journey.h"
#include "tutorial/IFtueService.h"
#include "ui/inventory/IInventoryService.h"

namespace Testing {
namespace {

using namespace Plumtide;

class TutorialStage : public Journey {
 protected:
  /// Starts a new player's game at the stage, with what the stages before it paid and built.
  void StartAt(const std::string& stage) {
    server->Get<Server::Settings>().SkipTutorial = false;
    server->Get<Server::Settings>().TutorialStage = stage;
    Launch();
  }

  /// Taps through Devade's story until it has closed.
  void ListenToTheStory(const std::string& screenshot = "") {
    // Only this story's window: the next stage's story may follow at once.
    player.WaitFor("story", 40s);
    const Ref<CV::Framework::Core::IWindowController> story =
        Get<CV::Framework::Core::IWindowManager>().GetActiveWindow();
    const auto isOpen = [&] { return story && story->State() != CV::Framework::Core::WindowState::Close; };
    StepFor(600ms);
    if (!screenshot.empty()) player.Screenshot(screenshot);
    for (int tap = 0; tap < 20 && isOpen(); ++tap) {
      player.Tap("story/continue");
      StepFor(700ms);
    }
    EXPECT_FALSE(isOpen());
  }

  void ExpectClaimed(const std::string& stage) {
    EXPECT_TRUE(StepUntil([&] { return Account().ClaimedTutorialSteps.contains(stage); }, 20s)) << stage;
  }

  const Server::Account& Account() const { return server.AccountOf(UserId()); }
  std::int64_t Held(const std::string& currency) const { return Server::Wallet::Balance(Account(), currency); }
  /// The path of the open book's place that shows the item.
  std::string PlaceOf(std::string_view asset) const {
    const std::int64_t item = Get<Services::Inventory::IInventoryService>().GetItemIdByAssetName(asset);
    for (int page = 0; page < 6; ++page) {
      for (int place = 0; place < 8; ++place) {
        const std::string path = fmt::format("furnitureBook/page{}/place{}", page, place);
        const Ref<Node> node = player.Find(path);
        const auto component = node ? node->GetComponent<Scenes::Clubhouse::CatalogItemComponent>() : nullptr;
        if (component && component->Data() && component->Data()->CatalogItemData.ClubItemData->Id == item) return path;
      }
    }
    throw std::runtime_error(fmt::format("The open book shows no {}", asset));
  }

  /// From the start of the catalog's stage to its open book, by the vault and Devade's two stories.
  std::string OpenTheCatalogsBook() {
    ListenToTheStory("tutorial-catalog-vault-story");
    EXPECT_TRUE(StepUntil([&] { return player.Sees("vault"); }, 20s));
    StepFor(1s);
    player.Screenshot("tutorial-catalog-vault");
    ListenToTheStory("tutorial-catalog-story");
    // The catalog button fades in; the hand waits for it.
    StepFor(300ms);
    player.Screenshot("tutorial-catalog-button");
    player.Tap("clubhouseHud/catalog");
    player.WaitFor("catalog/carousel");
    StepFor(1500ms);
    EXPECT_FALSE(player.Sees("catalog/close"));
    EXPECT_FALSE(player.Sees("catalog/right"));
    player.Screenshot("tutorial-catalog-carousel");
    player.Tap("catalog/open");
    StepFor(2500ms);
    return PlaceOf("BingoHall/c_bingo_tableset_01");
  }

  static Services::Ftue::FtueStage Stage() { return Get<Services::Ftue::IFtueService>().GetCurrentStage(); }
};

TEST_F(TutorialStage, TheNameSelectionSignsTheWelcomeLetterWithTheChosenName) {
  StartAt("NameSelection");
  ListenToTheStory("tutorial-name-story");
  player.WaitFor("welcomeLetter");
  // The sign button comes a moment after the letter.
  EXPECT_FALSE(player.Sees("welcomeLetter/sign"));
  StepFor(2500ms);
  player.Screenshot("tutorial-name-letter");
  player.Tap("welcomeLetter/sign");
  player.WaitFor("nameDialog/name")->GetComponent<InputField>()->SetText("");
  player.Type("nameDialog/name", "Coral");
  StepFor(300ms);
  player.Screenshot("tutorial-name-dialog");
  player.Tap("nameDialog/accept");
  player.Tap("dialog/first");
  ASSERT_TRUE(StepUntil([&] { return Account().Name == "Coral"; }, 10s));
  ASSERT_TRUE(StepUntil([&] { return player.TextOf("welcomeLetter/signature") == "~Coral &"; }, 10s));
  StepFor(500ms);
  player.Screenshot("tutorial-name-signed");

  player.WaitUntilGone("welcomeLetter", 10s);
  ExpectClaimed("NameSelection");
  // The last stage done, the game leaves the tutorial for the hub.
  WaitForState(AppState::Clubhouse, 40s);
  player.WaitFor("clubhouseHud/play", 40s);
  EXPECT_FALSE(Get<Services::Ftue::IFtueService>().HasUnfinishedFtue());
}

TEST_F(TutorialStage, TheCardSelectionBuysTheTaughtPackAndThePowerUpsThenPlays) {
  StartAt("CardSelection");
  player.WaitFor("lobby", 40s);
  // The tutorial's lobby has no way back to the hub, and Play waits for its turn.
  EXPECT_FALSE(player.Sees("lobby/back"));
  ListenToTheStory("tutorial-cards-story");
  // The carousel rolls to the pack that is taught, and the hand shows its buy button.
  StepFor(3500ms);
  player.Screenshot("tutorial-cards-pack");
  EXPECT_FALSE(player.WaitFor("lobby/play")->GetComponent<Button>()->IsInteractable());
  player.Tap("lobby/buy");
  ListenToTheStory("tutorial-cards-powerups-story");
  StepFor(1s);
  player.Screenshot("tutorial-cards-roll");
  player.Tap("lobby/roll");
  StepFor(3s);
  player.Screenshot("tutorial-cards-play");
  player.Tap("lobby/play");
  player.WaitFor("lobby/countdown");
  StepFor(5s);
  player.Screenshot("tutorial-cards-countdown");
  // The countdown of the simulated matchmaking ends the stage, and the second round begins.
  ExpectClaimed("CardSelection");
  EXPECT_EQ(Stage(), Services::Ftue::FtueStage::SecondGame);
}

TEST_F(TutorialStage, TheCatalogOpensTheVaultThenSellsTheHallsTableSetAndDeliversIt) {
  StartAt("Catalog");
  // The second round's prize waits in the vault, which opens by itself once it has landed.
  const std::string place = OpenTheCatalogsBook();
  player.Screenshot("tutorial-catalog-book");
  player.Tap(place + "/buy");
  StepFor(500ms);
  player.Screenshot("tutorial-catalog-confirm");
  player.Tap(place + "/confirm");

  // The script closes the catalog once the purchase is in the mail, and the truck brings the box.
  player.WaitUntilGone("catalog/carousel", 20s);
  player.Tap("swapMenu/swapMenuShowItems", 40s);
  StepFor(1500ms);
  player.Screenshot("tutorial-catalog-swap");
  player.Tap("swapMenu/swapMenuConfirm", 10s);
  ExpectClaimed("Catalog");
  EXPECT_EQ(Held("WoodenLog"), 0);
  // The missions follow in the same clubhouse.
  player.WaitFor("story", 30s);
  EXPECT_EQ(Stage(), Services::Ftue::FtueStage::Missions);
}

TEST_F(TutorialStage, ARefusedPurchaseOfTheTableSetLetsThePlayerConfirmAgain) {
  StartAt("Catalog");
  const std::string place = OpenTheCatalogsBook();
  player.Tap(place + "/buy");
  // The server has spent the coins elsewhere, and the game has not heard of it yet.
  const std::int64_t coins = Held("Coins");
  server->Change(UserId(), [](Server::Account& account) { account.Balances["Coins"] = 0; });
  player.Tap(place + "/confirm");
  player.WaitFor("errorToast", 10s);
  StepFor(1s);
  player.Screenshot("tutorial-catalog-refused");
  EXPECT_TRUE(player.Sees("catalog/carousel"));

  // The hand shows the way again, and the purchase goes through.
  server->Change(UserId(), [&](Server::Account& account) { account.Balances["Coins"] = coins; });
  player.Tap(place + "/buy");
  player.Tap(place + "/confirm");
  player.WaitUntilGone("catalog/carousel", 20s);
  player.Tap("swapMenu/swapMenuShowItems", 40s);
  StepFor(1500ms);
  player.Tap("swapMenu/swapMenuConfirm", 10s);
  ExpectClaimed("Catalog");
}

TEST_F(TutorialStage, TheMissionsStageHasTheTableSetsMissionCollected) {
  StartAt("Missions");
  ListenToTheStory("tutorial-missions-story");
  const std::int64_t coins = Held("Coins");
  // The missions button fades in, alone on the bottom bar.
  player.Tap("clubhouseHud/missions", 10s);
  EXPECT_FALSE(player.Sees("clubhouseHud/catalog"));
  player.WaitFor("missionsPopUp");
  StepFor(1s);
  EXPECT_FALSE(player.Sees("missionsPopUp/close"));
  // After a moment the hand shows the collect button of the finished mission.
  StepFor(2500ms);
  player.Screenshot("tutorial-missions-collect");
  // The table set's mission comes first on the day's list.
  player.Tap(fmt::format("missionsPopUp/mission_{}/collect", Account().Missions.Active.at(0).LogId));
  ListenToTheStory("tutorial-missions-done");
  player.WaitUntilGone("missionsPopUp", 10s);
  ExpectClaimed("Missions");
  EXPECT_TRUE(StepUntil([&] { return Held("Coins") == coins + 250; }, 10s));
  // The name selection follows in the same clubhouse.
  player.WaitFor("story", 20s);
  EXPECT_EQ(Stage(), Services::Ftue::FtueStage::NameSelection);
}

}  // namespace
}  // namespace Testing
