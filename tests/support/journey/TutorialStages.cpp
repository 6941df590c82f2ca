/*
 * Takes a new player's game through the tutorial stage by stage, with the server in the same
 * process to check against. `StartAt` sets the stage and launches, then `TapThrough` or a single
 * `Play...` does the stage's taps through the shared tap functions. The later stages end by
 * waiting for their claim in the server's account. Pictures go through `Shoot`, which `shots`
 * turns on and names.
 */
#include "support/journey/TutorialStages.h"

#include "clubhouse/world/IWorldMapPresenter.h"
#include "clubhouse/world/ItemSpot.h"
#include "server/core/Settings.h"
#include "server/core/World.h"
#include "server/economy/Wallet.h"
#include "support/journey/TutorialRounds.h"
#include "support/journey/TutorialTaps.h"

namespace Testing {

using namespace Plumtide;

void TutorialJourney::StartAt(const std::string& stage) {
  // Set before the launch, so that the game finds the server already at the stage.
  server->Get<Server::Settings>().SkipTutorial = false;
  server->Get<Server::Settings>().TutorialStage = stage;
  Launch();
}

// At most one branch matches, and a stage with none is passed without a tap. The branches up to
// `SecondGame` do not check the claim afterwards.
void TutorialJourney::TapThrough(const std::string& stage, const TutorialRounds& rounds, const std::string& name) {
  if (stage == "IntroScene") SkipTheFilm(player, [&] { return Account().ClaimedTutorialSteps.contains(stage); });
  if (stage == "EstablishingScene") {
    for (int story = 0; story < 3; ++story) ReadStory(player);
  }
  if (stage == "FirstCoreGame") {
    rounds.PlayTheFirstRound();
    ContinueFromTheResults(player);
  }
  if (stage == "SectionUnlocking") FixUpTheBingoHall(player);
  if (stage == "SecondGame") {
    rounds.PlayTheSecondRound();
    ContinueFromTheResults(player);
  }
  if (stage == "CardSelection") PlayCardSelection();
  if (stage == "Catalog") PlayCatalog();
  if (stage == "Missions") PlayMissions();
  if (stage == "NameSelection") PlayNameSelection(name);
}

void TutorialJourney::PlayCardSelection() {
  BuyTheTaughtCards(player, Shooting());
  ExpectClaimed("CardSelection");
}

void TutorialJourney::PlayCatalog() {
  // The book is opened while the arguments are evaluated, so it is open before the buying starts.
  BuyTheTableSet(player, OpenTheCatalogsBook(), Shooting());
  ExpectClaimed("Catalog");
  ExpectTheTableSetInTheHall();
}

std::string TutorialJourney::OpenTheCatalogsBook() { return OpenTheBookAtTheTableSet(player, Shooting()); }

void TutorialJourney::TakeTheDeliveredTableSet() {
  // Qualified because this method hides the free function of the same name.
  Testing::TakeTheDeliveredTableSet(player, Shooting());
  ExpectClaimed("Catalog");
  ExpectTheTableSetInTheHall();
}

// Follows the spot to the placed item's id, from there to the item and its asset, then compares
// the same asset with what the world map shows.
void TutorialJourney::ExpectTheTableSetInTheHall() {
  constexpr int Hall = 9;
  constexpr int TableSpot = 91;
  const std::string tableSet = "BingoHall/c_bingo_tableset_01";
  const auto& placed = Account().Sections.at(Hall).Placed;
  ASSERT_TRUE(placed.contains(TableSpot));
  EXPECT_EQ(server->Get<Server::World>().Item(Account().Items.at(placed.at(TableSpot))).Asset, tableSet);
  const auto spot = Get<Scenes::Clubhouse::IWorldMapPresenter>().GetItemSpotViewForId(Hall, TableSpot);
  ASSERT_TRUE(spot);
  EXPECT_EQ(spot->CurrentItemAssetName, tableSet);
}

void TutorialJourney::PlayMissions() {
  // The path is built from the server's first active mission before any tap: a `LogId` of 7 gives
  // `missionsPopUp/mission_7/collect`. The account needs at least one active mission.
  CollectTheFinishedMission(
      player, fmt::format("missionsPopUp/mission_{}/collect", Account().Missions.Active.at(0).LogId), Shooting());
  ExpectClaimed("Missions");
}

void TutorialJourney::PlayNameSelection(const std::string& name) {
  SignTheWelcomeLetter(player, name, Shooting());
  ExpectClaimed("NameSelection");
}

void TutorialJourney::ListenToTheStory(const std::string& screenshot) {
  // This picture takes its name as given, without the prefix, and so does not depend on `shots`.
  // An empty name takes none.
  HearTheStoryOut(player, [&](std::string_view what) { player.Screenshot(what); }, screenshot);
}

std::string TutorialJourney::Shot(std::string_view what) const {
  // With `shots` as "late", "cards-pack" becomes "late-cards-pack".
  return shots.empty() ? "" : fmt::format("{}-{}", shots, what);
}

void TutorialJourney::Shoot(std::string_view what) const {
  if (!shots.empty()) player.Screenshot(Shot(what));
}

Shooter TutorialJourney::Shooting() const {
  // Holds `this`, so it must not outlive the journey. `shots` is read at each picture, not when
  // the shooter is made.
  return [this](std::string_view what) { Shoot(what); };
}

void TutorialJourney::ExpectClaimed(const std::string& stage) {
  if (!claimsReachTheServer) return;
  // The taps can be done before the claim arrives, hence the wait. A miss fails the test but lets
  // the stage's later checks run.
  EXPECT_TRUE(StepUntil([&] { return Account().ClaimedTutorialSteps.contains(stage); }, 20s)) << stage;
}

const Server::Account& TutorialJourney::Account() const { return server.AccountOf(UserId()); }

std::int64_t TutorialJourney::Held(const std::string& currency) const {
  // The server's balance, which the screen may not show yet.
  return Server::Wallet::Balance(Account(), currency);
}

}  // namespace Testing
