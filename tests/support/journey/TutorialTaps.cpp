#include "support/journey/TutorialTaps.h"

#include <fmt/format.h>

#include "clubhouse/catalog/ui/CatalogItemComponent.h"
#include "framework/core/windows/IWindowManager.h"
#include "platform/widgets/InputField.h"
#include "support/Frames.h"
#include "support/ingame/InGame.h"
#include "ui/bag/IInventoryService.h"

namespace Testing {
namespace {

using namespace Plumtide;

void Take(const Shooter& shoot, std::string_view what) {
  if (shoot) shoot(what);
}

/// The path of the open book's place that shows the item.
std::string PlaceOf(const Player& player, std::string_view asset) {
  const std::int64_t item = InGame::Get<Services::Inventory::IInventoryService>().GetItemIdByAssetName(asset);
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

}  // namespace

// The film's scene may go between two taps, so they are given at its place on the screen.
void SkipTheFilm(const Player& player, const std::function<bool()>& skipped) {
  const Vector2 background = player.Reach("introBackground", 40s);
  for (int tap = 0; tap < 3 && !skipped() && player.Sees("introBackground"); ++tap) {
    player.TapAt(background);
    StepFor(150ms);
  }
}

void ReadStory(const Player& player, const std::string& screenshot) {
  player.WaitFor("story", 30s);
  StepFor(800ms);
  if (!screenshot.empty()) player.Screenshot(screenshot);
  for (int tap = 0; tap < 12 && player.Sees("story"); ++tap) {
    player.Tap("story/background");
    StepFor(500ms);
  }
  player.WaitUntilGone("story");
}

void ReadStories(const Player& player, Seconds wait) {
  while (StepUntil([&] { return player.Sees("story"); }, wait)) ReadStory(player);
}

void PassTheOpening(const Player& player) {
  SkipTheFilm(player, [&] { return !player.Sees("introBackground"); });
  for (int story = 0; story < 3; ++story) ReadStory(player);
}

void ContinueFromTheResults(const Player& player) {
  player.WaitFor("resultsScreen/playAgain", 90s);
  ReadStories(player, 4s);
  player.Tap("resultsScreen/playAgain", 10s);
}

void FixUpTheBingoHall(const Player& player) {
  ReadStory(player);
  player.Tap("lock_BingoHall", 10s);
  // On a busy machine in real time, the lock can be in reach before it answers: a player taps it again.
  for (int tap = 0; tap < 5 && !StepUntil([&] { return player.Sees("sectionUnlockDialog/build"); }, 5s); ++tap) {
    if (player.CanTap("lock_BingoHall")) player.Tap("lock_BingoHall");
  }
  player.Tap("sectionUnlockDialog/build", 10s);
  ReadStories(player);
  player.WaitFor("handPointer", 10s);
  player.Tap("clubhouseHud/play");
}

void HearTheStoryOut(const Player& player, const Shooter& shoot, std::string_view what) {
  player.WaitFor("story", 40s);
  const Ref<CV::Framework::Core::WindowSystem::Windows::IWindowController> story =
      InGame::Get<CV::Framework::Core::WindowSystem::IWindowManager>().GetActiveWindow();
  const auto isOpen = [&] {
    return story && story->State() != CV::Framework::Core::WindowSystem::Windows::WindowState::Close;
  };
  StepFor(600ms);
  if (!what.empty()) Take(shoot, what);
  for (int tap = 0; tap < 20 && isOpen(); ++tap) {
    player.Tap("story/continue");
    StepFor(700ms);
  }
  if (isOpen()) throw std::runtime_error("Devade's story does not close");
}

void BuyTheTaughtCards(const Player& player, const Shooter& shoot) {
  player.WaitFor("lobby", 40s);
  HearTheStoryOut(player, shoot, "cards-story");
  // The carousel rolls to the pack that is taught, and the hand shows its buy button.
  StepFor(3500ms);
  Take(shoot, "cards-pack");
  player.Tap("lobby/buy");
  HearTheStoryOut(player, shoot, "cards-powerups-story");
  StepFor(1s);
  Take(shoot, "cards-roll");
  player.Tap("lobby/roll");
  StepFor(3s);
  Take(shoot, "cards-play");
  player.Tap("lobby/play");
  player.WaitFor("lobby/countdown");
  StepFor(5s);
  Take(shoot, "cards-countdown");
}

std::string OpenTheBookAtTheTableSet(const Player& player, const Shooter& shoot) {
  // The second round's prize waits in the vault, which opens by itself once it has landed.
  HearTheStoryOut(player, shoot, "catalog-vault-story");
  if (!StepUntil([&] { return player.Sees("vault"); }, 20s)) throw std::runtime_error("The vault never comes");
  StepFor(1s);
  Take(shoot, "catalog-vault");
  HearTheStoryOut(player, shoot, "catalog-story");
  // The catalog button fades in; the hand waits for it.
  StepFor(300ms);
  Take(shoot, "catalog-button");
  player.Tap("clubhouseHud/catalog");
  player.WaitFor("catalog/carousel");
  StepFor(1500ms);
  Take(shoot, "catalog-carousel");
  player.Tap("catalog/open");
  StepFor(2500ms);
  return PlaceOf(player, "BingoHall/c_bingo_tableset_01");
}

void BuyTheTableSet(const Player& player, const std::string& place, const Shooter& shoot) {
  Take(shoot, "catalog-book");
  player.Tap(place + "/buy");
  StepFor(500ms);
  Take(shoot, "catalog-confirm");
  player.Tap(place + "/confirm");
  // While the hall is still locked, the catalog asks first whether to buy for it.
  if (StepUntil([&] { return player.Sees("dialog/first"); }, 1s)) player.Tap("dialog/first");
  TakeTheDeliveredTableSet(player, shoot);
}

void TakeTheDeliveredTableSet(const Player& player, const Shooter& shoot) {
  // The script closes the catalog once the purchase is in the mail, and the truck brings the box.
  player.WaitUntilGone("catalog/carousel", 20s);
  // The truck's drive asks for nothing: longer frames let it pass sooner.
  if (!StepUntil([&] { return player.Sees("swapMenu/swapMenuShowItems"); }, 40s, Seconds(1) / 20)) {
    throw std::runtime_error("The delivered table set is never shown");
  }
  player.Tap("swapMenu/swapMenuShowItems");
  StepFor(1500ms);
  Take(shoot, "catalog-swap");
  player.Tap("swapMenu/swapMenuConfirm", 10s);
}

void CollectTheFinishedMission(const Player& player, const std::string& collect, const Shooter& shoot) {
  HearTheStoryOut(player, shoot, "missions-story");
  // The missions button fades in, alone on the bottom bar.
  player.Tap("clubhouseHud/missions", 10s);
  player.WaitFor("missionsPopUp");
  // After a moment the hand shows the collect button of the finished mission, the first of the day's list.
  StepFor(3500ms);
  Take(shoot, "missions-collect");
  std::string button = collect;
  if (button.empty()) {
    for (const Ref<Node>& node : player.TappableButtons()) {
      if (node->Name() != "collect") continue;
      Ref<Node> row = node->Parent();
      while (row && !row->Name().starts_with("mission_")) row = row->Parent();
      if (row) {
        button = fmt::format("missionsPopUp/{}/collect", row->Name());
        break;
      }
    }
  }
  if (button.empty()) throw std::runtime_error("No mission can be collected");
  player.Tap(button);
  HearTheStoryOut(player, shoot, "missions-done");
  player.WaitUntilGone("missionsPopUp", 10s);
}

void SignTheWelcomeLetter(const Player& player, const std::string& name, const Shooter& shoot) {
  HearTheStoryOut(player, shoot, "name-story");
  player.WaitFor("welcomeLetter");
  // The sign button comes a moment after the letter.
  StepFor(2500ms);
  Take(shoot, "name-letter");
  player.Tap("welcomeLetter/sign");
  player.WaitFor("nameDialog/name")->GetComponent<InputField>()->SetText("");
  player.Type("nameDialog/name", name);
  StepFor(300ms);
  Take(shoot, "name-dialog");
  player.Tap("nameDialog/accept");
  player.Tap("dialog/first");
  if (!StepUntil([&] { return player.TextOf("welcomeLetter/signature") == "~" + name + " &"; }, 10s)) {
    throw std::runtime_error("The welcome letter is not signed");
  }
  StepFor(500ms);
  Take(shoot, "name-signed");
  player.WaitUntilGone("welcomeLetter", 10s);
}

}  // namespace Testing
