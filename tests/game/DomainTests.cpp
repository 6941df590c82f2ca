/*
 * Checks the rules of a round without any screen: how a pattern's layout becomes bit masks, how
 * those masks are matched against daubed cells, and how cards and prizes treat bad input. Cells
 * are numbered down the columns, so bit = column * 5 + row in each mask. `Describe` turns matches
 * into short strings, which lets a test compare names, masks and order in one go.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/lobby/domain/PrizeData.h"
#include "game/round/domain/Card.h"
#include "game/round/domain/PatternChecker.h"
#include "support/LogWatch.h"
#include "support/stage/StageTest.h"

using Plumtide::Scenes::Game::Domain::Card;
using Plumtide::Scenes::Game::Domain::CardCell;
using Plumtide::Scenes::Game::Domain::DaubState;
using Plumtide::Scenes::Game::Domain::Pattern;

namespace Plumtide::Scenes::Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Layout = std::vector<std::vector<std::uint8_t>>;

std::shared_ptr<const Pattern> MakePattern(std::string name, Layout layout) {
  auto pattern = std::make_shared<Pattern>();
  pattern->Name = std::move(name);
  pattern->Layout = std::move(layout);
  return pattern;
}

// A card of undaubed cells with the numbers 1 to 25, each number one above its cell's index.
Card MakeCard() {
  std::vector<std::shared_ptr<CardCell>> cells;
  for (int i = 0; i < CellsPerCard; ++i) cells.push_back(std::make_shared<CardCell>(i + 1, DaubState::Undaubed));
  return {cells, Services::Lobby::Domain::CardType::Basic};
}

std::vector<std::string> Describe(const std::vector<PatternMatch>& matches) {
  std::vector<std::string> found;
  for (const PatternMatch& match : matches) found.push_back(fmt::format("{} {:X}", match.Pattern->Name, match.Mask));
  return found;
}

bool Any(const Pattern&) { return true; }

TEST(Pattern, IsPlacedDownEachColumnInTurn) {
  const auto masksOf = [](Layout layout) { return MakePattern("", std::move(layout))->BitMasks(); };
  // A row of five fits in five places. On the top row it covers bits 0, 5, 10, 15 and 20, which is
  // 0x108421, and each step down shifts the mask left by 1. A column instead shifts by 5 for each
  // step to the right.
  EXPECT_THAT(masksOf({{1, 1, 1, 1, 1}}), ElementsAre(0x108421, 0x210842, 0x421084, 0x842108, 0x1084210));
  EXPECT_THAT(masksOf({{1}, {1}, {1}, {1}, {1}}), ElementsAre(0x1F, 0x3E0, 0x7C00, 0xF8000, 0x1F00000));
  // Empty rows and columns count towards the size: a 4 by 4 layout has just 2 by 2 places. Its 1,
  // in column 1 and row 0, lands on bits 5, 6, 10 and 11, and the 2 marks no cell.
  EXPECT_THAT(masksOf({{0, 1, 0, 0}, {2, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}),
              ElementsAre(1 << 5, 1 << 6, 1 << 10, 1 << 11));
  EXPECT_THAT(masksOf({{1, 1, 1, 1, 1, 1, 1, 1}}), IsEmpty());
  EXPECT_THAT(masksOf({}), IsEmpty());
}

TEST(PatternChecker, FindsWhatIsWhollyDaubedAndUnclaimed) {
  const Layout column{{1}, {1}, {1}, {1}, {1}};
  // The patterns are set for the checker as a whole, not for one card, so every search below uses
  // these two.
  Utils::PatternChecker::SetPatterns({MakePattern("line", column), MakePattern("twin", column)});
  Card card = MakeCard();
  // Fifteen states for 25 cells: columns 0 to 2 become daubed and the rest stay as they were. The
  // false daub on cell 7 then spoils column 1, whose mask is 0x3E0.
  card.UpdateCardDaubState(std::vector(15, DaubState::Daubed));
  card.GetCell(7)->UpdateDaubState(DaubState::FalseDaub);

  EXPECT_THAT(Describe(Utils::PatternChecker::FindPatterns(card, Any)),
              ElementsAre("line 1F", "line 7C00", "twin 1F", "twin 7C00"));
  // A claim goes by mask and not by name, so claiming 0x1F removes the first column for both
  // patterns.
  EXPECT_THAT(Describe(Utils::PatternChecker::FindPatterns(card.Cells, Any, {0x1F})),
              ElementsAre("line 7C00", "twin 7C00"));
  EXPECT_THAT(Describe(Utils::PatternChecker::FindPatterns(
                  std::vector(5, DaubState::Daubed), [](const Pattern& pattern) { return pattern.Name == "twin"; })),
              ElementsAre("twin 1F"));
  // Looks at where patterns can lie, not at daubs, so column 1 is found here although cell 7 is
  // falsely daubed.
  EXPECT_THAT(Describe(Utils::PatternChecker::FindPatternsContainingCell(7, Any)), ElementsAre("line 3E0", "twin 3E0"));
  EXPECT_THAT(Utils::PatternChecker::FindPatternsContainingCell(40, Any), IsEmpty());
}

TEST(Card, HasNoCellOffIt) {
  Card card = MakeCard();
  EXPECT_FALSE(card.GetCell(-1));
  EXPECT_FALSE(card.GetCell(25));
}

using Prize = Testing::StageTest;

TEST_F(Prize, AnnouncesEachPictureThatItsLoaderFinds) {
  Callback<void(Sprite)> answer;
  // The loader's callback is kept, so the test can answer the same request several times.
  const auto prize =
      Make<Scenes::Lobby::Domain::PrizeData>(1, nullptr, [&](const auto&, auto loaded) { answer = loaded; }, 0);
  int announced = 0;
  prize->Sprite.Changed().Subscribe(prize.get(), [&] { ++announced; });

  const Sprite coins = Sprite::Load("Currencies/Coins.png");
  for (const Sprite& sprite : {coins, coins, Sprite()}) answer(sprite);
  // The same picture announces itself again, while the empty one neither announces nor replaces
  // what is there: 2 of 3 answers count.
  EXPECT_EQ(announced, 2);
  EXPECT_EQ(*prize->Sprite, coins);
}

}  // namespace
}  // namespace Plumtide::Scenes::Game
