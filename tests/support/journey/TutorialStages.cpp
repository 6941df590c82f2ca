#include "support/journey/TutorialStages.h"

#include "clubhouse/catalog/ui/CatalogItemComponent.h"
#include "clubhouse/world/IWorldMapPresenter.h"
#include "clubhouse/world/ItemSpot.h"
#include "framework/core/windows/IWindowManager.h"
#include "platform/widgets/InputField.h"
#include "server/core/Settings.h"
#include "server/core/World.h"
#include "server/economy/Wallet.h"
#include "support/journey/TutorialRounds.h"
#include "support/journey/TutorialTaps.h"
#include "ui/inventory/IInventoryService.h"

namespace Testing {

using namespace Plumtide;

void TutorialJourney::StartAt(const std::string& stage) {
  server->Get<Server::Settings>().SkipTutorial = false;
  server->Get<Server::Settings>().TutorialStage = stage;
  Launch();
}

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
  player.WaitFor("lobby", 40s);
  ListenToTheStory(Shot("cards-story"));
  // The carousel rolls to the pack that is taught, and the hand shows its buy button.
  StepFor(3500ms);
  Shoot("cards-pack");
  player.Tap("lobby/buy");
  ListenToTheStory(Shot("cards-powerups-story"));
  StepFor(1s);
  Shoot("cards-roll");
  player.Tap("lobby/roll");
  StepFor(3s);
  Shoot("cards-play");
  player.Tap("lobby/play");
  player.WaitFor("lobby/countdown");
  StepFor(5s);
  Shoot("cards-countdown");
  // The countdown of the simulated matchmaking ends the stage.
  ExpectClaimed("CardSelection");
}

void TutorialJourney::PlayCatalog() {
  const std::string place = OpenTheCatalogsBook();
  Shoot("catalog-book");
  player.Tap(place + "/buy");
  StepFor(500ms);
  Shoot("catalog-confirm");
  player.Tap(place + "/confirm");
  // While the hall is still locked, the catalog asks first whether to buy for it.
  if (StepUntil([&] { return player.Sees("dialog/first"); }, 1s)) player.Tap("dialog/first");
  TakeTheDeliveredTableSet();
}

std::string TutorialJourney::OpenTheCatalogsBook() {
  // The second round's prize waits in the vault, which opens by itself once it has landed.
  ListenToTheStory(Shot("catalog-vault-story"));
  EXPECT_TRUE(StepUntil([&] { return player.Sees("vault"); }, 20s));
  StepFor(1s);
  Shoot("catalog-vault");
  ListenToTheStory(Shot("catalog-story"));
  // The catalog button fades in; the hand waits for it.
  StepFor(300ms);
  Shoot("catalog-button");
  player.Tap("clubhouseHud/catalog");
  player.WaitFor("catalog/carousel");
  StepFor(1500ms);
  Shoot("catalog-carousel");
  player.Tap("catalog/open");
  StepFor(2500ms);
  return PlaceOf("BingoHall/c_bingo_tableset_01");
}

void TutorialJourney::TakeTheDeliveredTableSet() {
  // The script closes the catalog once the purchase is in the mail, and the truck brings the box.
  player.WaitUntilGone("catalog/carousel", 20s);
  // The truck's drive asks for nothing: longer frames let it pass sooner.
  if (!StepUntil([&] { return player.Sees("swapMenu/swapMenuShowItems"); }, 40s, Seconds(1) / 20)) {
    throw std::runtime_error("The delivered table set is never shown");
  }
  player.Tap("swapMenu/swapMenuShowItems");
  StepFor(1500ms);
  Shoot("catalog-swap");
  player.Tap("swapMenu/swapMenuConfirm", 10s);
  ExpectClaimed("Catalog");
  ExpectTheTableSetInTheHall();
}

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
  ListenToTheStory(Shot("missions-story"));
  // The missions button fades in, alone on the bottom bar.
  player.Tap("clubhouseHud/missions", 10s);
  player.WaitFor("missionsPopUp");
  // After a moment the hand shows the collect button of the finished mission, the first of the day's list.
  StepFor(3500ms);
  Shoot("missions-collect");
  player.Tap(fmt::format("missionsPopUp/mission_{}/collect", Account().Missions.Active.at(0).LogId));
  ListenToTheStory(Shot("missions-done"));
  player.WaitUntilGone("missionsPopUp", 10s);
  ExpectClaimed("Missions");
}

void TutorialJourney::PlayNameSelection(const std::string& name) {
  ListenToTheStory(Shot("name-story"));
  player.WaitFor("welcomeLetter");
  // The sign button comes a moment after the letter.
  StepFor(2500ms);
  Shoot("name-letter");
  player.Tap("welcomeLetter/sign");
  player.WaitFor("nameDialog/name")->GetComponent<InputField>()->SetText("");
  player.Type("nameDialog/name", name);
  StepFor(300ms);
  Shoot("name-dialog");
  player.Tap("nameDialog/accept");
  player.Tap("dialog/first");
  EXPECT_TRUE(StepUntil([&] { return player.TextOf("welcomeLetter/signature") == "~" + name + " &"; }, 10s));
  StepFor(500ms);
  Shoot("name-signed");
  player.WaitUntilGone("welcomeLetter", 10s);
  ExpectClaimed("NameSelection");
}

void TutorialJourney::ListenToTheStory(const std::string& screenshot) {
  player.WaitFor("story", 40s);
  const Ref<CV::Framework::Core::WindowSystem::Windows::IWindowController> story =
      Get<CV::Framework::Core::WindowSystem::IWindowManager>().GetActiveWindow();
  const auto isOpen = [&] {
    return story && story->State() != CV::Framework::Core::WindowSystem::Windows::WindowState::Close;
  };
  StepFor(600ms);
  if (!screenshot.empty()) player.Screenshot(screenshot);
  for (int tap = 0; tap < 20 && isOpen(); ++tap) {
    player.Tap("story/continue");
    StepFor(700ms);
  }
  EXPECT_FALSE(isOpen());
}

std::string TutorialJourney::Shot(std::string_view what) const {
  return shots.empty() ? "" : fmt::format("{}-{}", shots, what);
}

void TutorialJourney::Shoot(std::string_view what) const {
  if (!shots.empty()) player.Screenshot(Shot(what));
}

std::string TutorialJourney::PlaceOf(std::string_view asset) const {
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

void TutorialJourney::ExpectClaimed(const std::string& stage) {
  if (!claimsReachTheServer) return;
  EXPECT_TRUE(StepUntil([&] { return Account().ClaimedTutorialSteps.contains(stage); }, 20s)) << stage;
}

const Server::Account& TutorialJourney::Account() const { return server.AccountOf(UserId()); }

std::int64_t TutorialJourney::Held(const std::string& currency) const {
  return Server::Wallet::Balance(Account(), currency);
}

}  // namespace Testing
