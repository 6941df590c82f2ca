/*
 * Plays two scripted bingo rounds by screen taps, and reads the game service's model between taps
 * to learn which balls are out and which cells are open. Each `Play...` first runs its `Start...`,
 * which waits for the card, then for the overlay to go, then for the first ball. The first round
 * follows a fixed list of balls, while the second reacts to whatever has been drawn.
 */
#include "support/journey/TutorialRounds.h"

#include <gtest/gtest.h>

#include "game/round/domain/CardGeometry.h"
#include "support/Frames.h"
#include "support/ingame/InGame.h"
#include "tutorial/rounds/FtueGameService.h"

namespace Testing {
namespace {

using Plumtide::Scenes::Game::CellsPerCard;
using Plumtide::Scenes::Game::Domain::DaubState;

// Looked up afresh at each call. The cast throws `std::bad_cast` unless the tutorial's own service
// is the one running.
Plumtide::Services::FTUE::FtueGameService& Round() {
  return dynamic_cast<Plumtide::Services::FTUE::FtueGameService&>(
      InGame::Get<Plumtide::Services::Game::IGameService>());
}

const Plumtide::Services::Game::IGameServiceModel& Model() { return Round().Model(); }

// 0 means that no ball has come yet, so a wait for a ball's number just goes on.
int LastBall() { return Model().DrawnBalls().IsEmpty() ? 0 : Model().DrawnBalls().Items().back(); }

/// The cell of the card that holds the number and is still open, or -1.
int OpenCellOf(int card, int number) {
  const auto& cells = Model().GetCard(card)->Cells;
  for (int cell = 0; cell < CellsPerCard; ++cell) {
    if (*cells[cell]->Number == number && *cells[cell]->DaubState == DaubState::Undaubed) return cell;
  }
  return -1;
}

}  // namespace

// Keeps a reference to the player, who must outlive this object.
TutorialRounds::TutorialRounds(const Player& player, bool shoots) : _player(player), _shoots(shoots) {}

void TutorialRounds::StartTheFirstRound() const {
  WaitForTheRound(1);
  Shoot("tutorial-first-round-start");
  ListenToTheStory("tutorial-first-round-goal");
  ASSERT_TRUE(StepUntil([] { return LastBall() == 21; }, 5s));
}

void TutorialRounds::PlayTheFirstRound() const {
  StartTheFirstRound();
  // The round waits for the player, and a hand shows the cell.
  StepFor(4.5s);
  // Still one ball after the pause: the round draws no other until the first is daubed.
  EXPECT_EQ(Model().DrawnBalls().Count(), 1);
  Shoot("tutorial-first-round-hint");
  for (const int ball : {21, 51, 65, 11, 2}) {
    // 21 is out already, so the first pass goes straight on. Each number must be open on card 0
    // when its turn comes.
    ASSERT_TRUE(StepUntil([ball] { return LastBall() == ball; }, 5s)) << ball;
    StepFor(600ms);
    Daub(0, OpenCellOf(0, ball));
  }
  // The full meter fires its triple daub, which makes two bingos; after a while a hand shows the button.
  ASSERT_TRUE(StepUntil([] { return *Model().GetCard(0)->GetCell(24)->DaubState == DaubState::Daubed; }, 8s));
  StepFor(6.5s);
  // No sixth ball may come while the bingo waits to be called.
  EXPECT_EQ(Model().DrawnBalls().Count(), 5);
  Shoot("tutorial-first-round-bingo-hint");
  _player.Tap("gameScreen/cardSlot0/card/bingo");
  ASSERT_TRUE(StepUntil([] { return Model().Bingos().Count() == 2; }, 3s));
  StepFor(1.5s);
  Shoot("tutorial-first-round-won");
}

void TutorialRounds::StartTheSecondRound() const {
  WaitForTheRound(2);
  ASSERT_TRUE(StepUntil([] { return LastBall() == 11; }, 8s));
}

void TutorialRounds::PlayTheSecondRound() const {
  StartTheSecondRound();
  // One bit for each card with a bingo to call: card 0 sets 1, card 1 sets 2, both make 3.
  int callable = 0;
  // Declared after `callable`, which the handler holds by reference, and so destroyed before it.
  Platform::Scope watching;
  Round().CanMakeBingo.Subscribe(watching, [&](int card, const std::vector<int>&) {
    if (!Model().GetCard(card)->IsLocked()) callable |= 1 << card;
  });
  bool shotTheGlow = false;
  bool shotThePlay = false;
  // The condition itself does the playing: each check daubs and calls what it can, and only the
  // round's overlay ends it.
  const bool ended = StepUntil(
      [&] {
        if (_player.Sees("roundOverlay")) return true;
        // The second ball, on the silver card, is left alone until its cell glows.
        if (!shotTheGlow && Model().DrawnBalls().Count() >= 2) {
          // Waiting here, ahead of the daubing below, is what keeps the ball's cell open.
          StepFor(10.5s);
          Shoot("tutorial-second-round-glow");
          shotTheGlow = true;
        }
        // At least 16, as several balls may come between two checks.
        if (!shotThePlay && Model().DrawnBalls().Count() >= 16) {
          Shoot("tutorial-second-round-play");
          shotThePlay = true;
        }
        for (const int card : {0, 1}) {
          if (Model().GetCard(card)->IsLocked()) continue;
          // Goes through all drawn balls, so those that came during a pause are caught up. A
          // daubed cell gives -1 and is not tapped twice.
          for (const int ball : Model().DrawnBalls().Items()) {
            if (const int cell = OpenCellOf(card, ball); cell >= 0) Daub(card, cell);
          }
          if ((callable & (1 << card)) != 0) {
            _player.Tap(fmt::format("gameScreen/cardSlot{}/card/bingo", card));
            // Cleared before the pause, so that a bingo announced during it is kept for the next
            // pass.
            callable &= ~(1 << card);
            StepFor(1s);
          }
        }
        return false;
      },
      300s, 500ms);
  ASSERT_TRUE(ended);
  StepFor(500ms);
  Shoot("tutorial-second-round-end");
  // The player's calls lock both cards, unless the bots have taken all eight bingos first.
  EXPECT_TRUE((Model().GetCard(0)->IsLocked() && Model().GetCard(1)->IsLocked()) || Model().Bingos().Count() >= 8);
}

void TutorialRounds::WaitForTheRound(int cards) const {
  // Slots count from 0: for two cards this waits for `cardSlot1`.
  _player.WaitFor(fmt::format("gameScreen/cardSlot{}/card", cards - 1), 90s);
  _player.WaitUntilGone("roundOverlay", 15s);
}

void TutorialRounds::ListenToTheStory(std::string_view screenshot) const {
  _player.WaitFor("story", 10s);
  StepFor(3s);
  Shoot(screenshot);
  // At most 40 taps, about 12 s of pauses, so a story that never closes cannot loop forever.
  for (int tap = 0; tap < 40 && _player.Sees("story"); ++tap) {
    _player.Tap("story/background");
    StepFor(300ms);
  }
  _player.WaitUntilGone("story");
}

void TutorialRounds::Daub(int card, int cell) const {
  _player.Tap(fmt::format("gameScreen/cardSlot{}/card/cell{}", card, cell));
  StepFor(250ms);
}

void TutorialRounds::Shoot(std::string_view name) const {
  // The pauses around a picture run either way, so the pace of play does not depend on `_shoots`.
  if (_shoots) _player.Screenshot(name);
}

}  // namespace Testing
