// The tutorial's two rounds, played by taps by a new player against the local server, with Devade's coaching.

#include "game/round/domain/CardGeometry.h"
#include "server/core/Account.h"
#include "server/core/Settings.h"
#include "support/journey/Journey.h"
#include "tutorial/rounds/FtueGameService.h"

namespace Testing {
namespace {

using namespace Plumtide;
using Scenes::Game::CellsPerCard;
using Scenes::Game::DaubState;

class TutorialRounds : public Journey {
 protected:
  TutorialRounds() { server->Get<Server::Settings>().SkipTutorial = false; }

  static Services::Ftue::FtueGameService& Round() {
    return dynamic_cast<Services::Ftue::FtueGameService&>(Get<Services::Game::IGameService>());
  }
  static const Services::Game::IGameServiceModel& Model() { return Round().Model(); }
  static int LastBall() { return Model().DrawnBalls().IsEmpty() ? 0 : Model().DrawnBalls().Items().back(); }
  bool HasClaimed(const std::string& stage) const {
    return server.AccountOf(UserId()).ClaimedTutorialSteps.contains(stage);
  }

  /// The round's scene, once its start overlay has gone.
  void WaitForTheRound(int cards) {
    player.WaitFor(fmt::format("gameScreen/cardSlot{}/card", cards - 1), 90s);
    player.WaitUntilGone("roundOverlay", 15s);
  }

  /// Taps through the story that is shown.
  void ListenToTheStory(std::string_view screenshot) {
    player.WaitFor("story", 10s);
    StepFor(3s);
    player.Screenshot(screenshot);
    for (int tap = 0; tap < 40 && player.Sees("story"); ++tap) {
      player.Tap("story/background");
      StepFor(300ms);
    }
    player.WaitUntilGone("story");
  }

  /// The cell of the card that holds the number and is still open, or -1.
  static int OpenCellOf(int card, int number) {
    const auto& cells = Model().GetCard(card)->Cells;
    for (int cell = 0; cell < CellsPerCard; ++cell) {
      if (*cells[cell]->Number == number && *cells[cell]->DaubState == DaubState::Undaubed) return cell;
    }
    return -1;
  }

  void Daub(int card, int cell) {
    player.Tap(fmt::format("gameScreen/cardSlot{}/card/cell{}", card, cell));
    StepFor(250ms);
  }
};

TEST_F(TutorialRounds, ANewPlayerIsCoachedThroughTheFirstRoundAndPlaysTheSecondAgainstTheBots) {
  // The stages between the rounds pass by their claims alone for now, so the second round's scene deals its cards
  // while the first round's screen is still there, and that screen names the card it lacks.
  AllowError("which the round does not have");
  Launch();

  // The first round: Devade tells the goal, and every ball waits for the player.
  WaitForTheRound(1);
  player.Screenshot("tutorial-first-round-start");
  ListenToTheStory("tutorial-first-round-goal");
  ASSERT_TRUE(StepUntil([] { return LastBall() == 21; }, 5s));
  StepFor(4.5s);
  EXPECT_EQ(Model().DrawnBalls().Count(), 1);
  player.Screenshot("tutorial-first-round-hint");
  for (const int ball : {21, 51, 65, 11, 2}) {
    ASSERT_TRUE(StepUntil([ball] { return LastBall() == ball; }, 5s)) << ball;
    StepFor(600ms);
    Daub(0, OpenCellOf(0, ball));
  }
  // The full meter fires its triple daub, which makes two bingos; after a while a hand shows the button.
  ASSERT_TRUE(StepUntil([] { return *Model().GetCard(0)->GetCell(24)->DaubState == DaubState::Daubed; }, 8s));
  StepFor(6.5s);
  EXPECT_EQ(Model().DrawnBalls().Count(), 5);
  player.Screenshot("tutorial-first-round-bingo-hint");
  player.Tap("gameScreen/cardSlot0/card/bingo");
  ASSERT_TRUE(StepUntil([] { return Model().Bingos().Count() == 2; }, 3s));
  StepFor(1.5s);
  player.Screenshot("tutorial-first-round-won");
  ASSERT_TRUE(StepUntil([&] { return HasClaimed("FirstCoreGame"); }, 30s));

  // The second round: two cards at the round's own pace, power-ups, and bots that take the bingos one after another.
  WaitForTheRound(2);
  int calls = 0;
  Scope watching;
  Round().CanMakeBingo.Subscribe(watching, [&](int card, const std::vector<int>&) {
    if (!Model().GetCard(card)->IsLocked()) calls |= 1 << card;
  });
  bool shotTheGlow = false;
  bool shotThePlay = false;
  const bool ended = StepUntil(
      [&] {
        if (player.Sees("roundOverlay")) return true;
        // The first ball on the silver card is left alone for a while, until its cell glows.
        if (!shotTheGlow && Model().DrawnBalls().Count() >= 2) {
          StepFor(10.5s);
          player.Screenshot("tutorial-second-round-glow");
          shotTheGlow = true;
        }
        if (!shotThePlay && Model().DrawnBalls().Count() >= 16) {
          player.Screenshot("tutorial-second-round-play");
          shotThePlay = true;
        }
        for (const int card : {0, 1}) {
          if (Model().GetCard(card)->IsLocked()) continue;
          for (const int ball : Model().DrawnBalls().Items()) {
            if (const int cell = OpenCellOf(card, ball); cell >= 0) Daub(card, cell);
          }
          if ((calls & (1 << card)) != 0) {
            player.Tap(fmt::format("gameScreen/cardSlot{}/card/bingo", card));
            calls &= ~(1 << card);
            StepFor(1s);
          }
        }
        return false;
      },
      300s, 500ms);
  ASSERT_TRUE(ended);
  StepFor(500ms);
  player.Screenshot("tutorial-second-round-end");
  // The player's calls lock both cards, unless the bots have taken all eight bingos first.
  EXPECT_TRUE((Model().GetCard(0)->IsLocked() && Model().GetCard(1)->IsLocked()) || Model().Bingos().Count() >= 8);
  ASSERT_TRUE(StepUntil([&] { return HasClaimed("SecondGame"); }, 30s));
}

}  // namespace
}  // namespace Testing
