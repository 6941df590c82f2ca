// The tutorial's later stages, each by taps in the real game against the local server, from an account that the
// server has placed at that stage: the card selection, the catalog and its delivery, the missions, and the name
// selection with the welcome letter.

#include "clubhouse/hud/ClubhouseHudPresenter.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "server/core/Account.h"
#include "support/journey/TutorialStages.h"
#include "support/journey/TutorialTaps.h"
#include "support/stage/Layout.h"
#include "tutorial/IFtueService.h"

namespace Testing {
namespace {

using namespace Plumtide;
using Services::FTUE::FtueStage;

class TutorialStage : public TutorialJourney {
 protected:
  TutorialStage() { shots = "tutorial-stage"; }

  static FtueStage Stage() { return Get<Services::FTUE::IFtueService>().GetCurrentStage(); }
};

TEST_F(TutorialStage, TheCardSelectionBuysTheTaughtPackAndThePowerUpsThenPlays) {
  StartAt("CardSelection");
  player.WaitFor("story", 40s);
  // Devade speaks from the dialogs, with no second Devade as the mode's host behind him.
  EXPECT_FALSE(player.Sees("lobby/host"));
  // The tutorial's lobby has no way back to the hub, and Play waits for its turn.
  EXPECT_FALSE(player.Sees("lobby/back"));
  EXPECT_FALSE(player.WaitFor("lobby/play")->GetComponent<Button>()->IsInteractable());
  PlayCardSelection();
  // The second round begins.
  EXPECT_EQ(Stage(), FtueStage::SecondGame);
}

TEST_F(TutorialStage, TheCatalogOpensTheVaultThenSellsTheHallsTableSetAndDeliversIt) {
  StartAt("Catalog");
  // While the hand leads to the catalog, Devade's hint keeps to itself, however long the player waits: its tap would
  // open a book of the catalog past the tutorial.
  bool hinted = false;
  const std::string place = OpenTheBookAtTheTableSet(player, [&, shoot = Shooting()](std::string_view what) {
    if (what == "catalog-button") {
      StepFor(4s);
      hinted = player.Sees("earlyGameHint");
    }
    shoot(what);
  });
  EXPECT_FALSE(hinted);
  // The catalog cannot be closed, and shows the hall's collection alone.
  EXPECT_FALSE(player.Sees("catalog/close"));
  EXPECT_FALSE(player.Sees("catalog/right"));
  Shoot("catalog-book");
  player.Tap(place + "/buy");
  StepFor(500ms);
  // Nor can the choice be taken back, by the key either.
  player.PressBack();
  StepFor(500ms);
  EXPECT_TRUE(player.Sees(place + "/confirm"));
  Shoot("catalog-confirm");
  player.Tap(place + "/confirm");
  TakeTheDeliveredTableSet();
  EXPECT_EQ(Held("WoodenLog"), 0);
  // The missions follow in the same clubhouse.
  player.WaitFor("story", 30s);
  EXPECT_EQ(Stage(), FtueStage::Missions);
}

TEST_F(TutorialStage, ARefusedPurchaseOfTheTableSetLetsThePlayerBuyItAgain) {
  shots = "tutorial-refused";
  StartAt("Catalog");
  const std::string place = OpenTheCatalogsBook();
  player.Tap(place + "/buy");
  // The server has spent the coins elsewhere, and the game has not heard of it yet.
  const std::int64_t coins = Held("Coins");
  server->Change(UserId(), [](Server::Account& account) { account.Balances["Coins"] = 0; });
  player.Tap(place + "/confirm");
  player.WaitFor("errorToast", 10s);
  StepFor(1s);
  Shoot("catalog");
  EXPECT_TRUE(player.Sees("catalog/carousel"));

  // The hand shows the way again, and the purchase goes through.
  server->Change(UserId(), [&](Server::Account& account) { account.Balances["Coins"] = coins; });
  player.Tap(place + "/buy");
  player.Tap(place + "/confirm");
  TakeTheDeliveredTableSet();
}

TEST_F(TutorialStage, APlayerWhoLeavesWithTheTableSetInTheMailIsLedToItsBoxOnReturn) {
  shots = "tutorial-left";
  StartAt("Catalog");
  const std::string place = OpenTheCatalogsBook();
  const std::int64_t coins = Held("Coins");
  player.Tap(place + "/buy");
  player.Tap(place + "/confirm");
  ASSERT_TRUE(StepUntil([&] { return Held("Coins") == coins - 700; }, 10s));
  Quit();

  // Back in the game the vault is open and the table set bought: the camera goes to the box, and the truck comes.
  Launch();
  player.Tap("swapMenu/swapMenuShowItems", 60s);
  StepFor(1500ms);
  player.Tap("swapMenu/swapMenuConfirm", 10s);
  ExpectClaimed("Catalog");
  ExpectTheTableSetInTheHall();
  EXPECT_EQ(CountLogged("Open window DialogPresenter"), 2) << "no story is told again";
}

TEST_F(TutorialStage, WithTheTableSetOwnedTheCatalogStageEndsAfterTheVault) {
  // An account past the catalog, with its table set placed, is put back before it.
  StartAt("Missions");
  player.WaitFor("story", 40s);
  const int account = UserId();
  Quit();
  server->Change(account, [](Server::Account& player) {
    player.UserConfigs["FtueSaveData"] = R"({"FtueStage":6,"NotifiedFtueEvents":[]})";
    player.ClaimedTutorialSteps.erase("Catalog");
  });

  Launch();
  ListenToTheStory();
  ASSERT_TRUE(StepUntil([&] { return player.Sees("vault"); }, 20s));
  ExpectClaimed("Catalog");
  EXPECT_EQ(CountLogged("catalog_03_dialogue"), 0) << "no word of the catalog";
  EXPECT_FALSE(Get<Scenes::Clubhouse::ClubhouseHudPresenter>().CatalogPresenter());
}

TEST_F(TutorialStage, TheMissionsStageHasTheTableSetsMissionCollected) {
  StartAt("Missions");
  player.WaitFor("story", 40s);
  const std::int64_t coins = Held("Coins");
  PlayMissions();
  EXPECT_EQ(Held("Coins"), coins + 250);
  // The name selection follows in the same clubhouse.
  player.WaitFor("story", 20s);
  EXPECT_EQ(Stage(), FtueStage::NameSelection);
}

TEST_F(TutorialStage, TheNameSelectionSignsTheWelcomeLetterWithTheChosenName) {
  StartAt("NameSelection");
  // The longest name that may be chosen, of the widest letter, stands whole in its field as it is typed.
  const std::string longest(20, 'W');
  bool whole = false;
  SignTheWelcomeLetter(player, longest, [&, shoot = Shooting()](std::string_view what) {
    if (what == "name-dialog") whole = ShowsAllTyped(*player.Find("nameDialog/name"));
    shoot(what);
  });
  ExpectClaimed("NameSelection");
  EXPECT_TRUE(whole);
  EXPECT_EQ(Account().Name, longest);
  // The last stage done, the game leaves the tutorial for the hub.
  WaitForState(AppState::Clubhouse, 40s);
  player.WaitFor("clubhouseHud/play", 40s);
  EXPECT_FALSE(Get<Services::FTUE::IFtueService>().HasUnfinishedFtue());
  // Devade's hint speaks up once the tutorial is over.
  EXPECT_TRUE(StepUntil([&] { return player.Sees("earlyGameHint"); }, 10s));
}

// The story goes on by the key as by its continue button; the letter has no way out but its signature, and the key
// leaves it, and the name being chosen, where they are.
TEST_F(TutorialStage, TheBackKeyReadsTheStoryOnAndLeavesTheWelcomeLetterToBeSigned) {
  StartAt("NameSelection");
  player.WaitFor("story", 40s);
  StepFor(600ms);
  for (int press = 0; press < 20 && player.Sees("story"); ++press) {
    player.PressBack();
    StepFor(700ms);
  }
  player.WaitFor("welcomeLetter", 20s);
  // The sign button comes a moment after the letter.
  StepFor(2500ms);
  player.PressBack();
  StepFor(1s);
  EXPECT_TRUE(player.Sees("welcomeLetter/sign"));
  player.Screenshot("back-key-welcome-letter");

  player.Tap("welcomeLetter/sign");
  player.WaitFor("nameDialog/name")->GetComponent<InputField>()->SetText("");
  player.Type("nameDialog/name", "Coral");
  StepFor(300ms);
  player.PressBack();
  StepFor(1s);
  EXPECT_TRUE(player.Sees("nameDialog/accept"));
  // The question of the name is answered as its Cancel: nothing is sent, and the name waits to be accepted again.
  player.Tap("nameDialog/accept");
  player.WaitFor("dialog");
  StepFor(500ms);
  player.PressBack();
  player.WaitUntilGone("dialog");
  StepFor(500ms);
  EXPECT_EQ(player.Find("nameDialog/name")->GetComponent<InputField>()->Text(), "Coral");
  EXPECT_NE(Account().Name, "Coral");

  player.Tap("nameDialog/accept");
  player.Tap("dialog/first");
  EXPECT_TRUE(StepUntil([&] { return player.TextOf("welcomeLetter/signature") == "~Coral &"; }, 10s));
  player.WaitUntilGone("welcomeLetter", 10s);
  ExpectClaimed("NameSelection");
  EXPECT_EQ(Account().Name, "Coral");
}

}  // namespace
}  // namespace Testing
