#include "ui/SharedUiTest.h"
#include "ui/patterns/GameModePreviewPatternVisualizer.h"

using Plumtide::Scenes::Game::Domain::Pattern;
using Plumtide::Scenes::Generic::UI::Patterns::GameModePreviewPatternVisualizer;
using Plumtide::Scenes::Generic::UI::Patterns::PatternList;

namespace Testing {
namespace {

// A small card of five by five dots, as the lobby and the town's pop-up draw it.
constexpr const char* Card = R"(
Item {
    width: 200; height: 200
    View { type: "GameModePreviewPatternVisualizer"; property Item dauberCanvasGroup: daubers; property var daubersImages: daubers.dots }
    Grid {
        id: daubers
        property var dots: [d0, d1, d2, d3, d4, d5, d6, d7, d8, d9, d10, d11, d12, d13, d14, d15, d16, d17, d18, d19, d20, d21, d22, d23, d24]
        columns: 5
        opacity: 0
        Item { id: d0 } Item { id: d1 } Item { id: d2 } Item { id: d3 } Item { id: d4 }
        Item { id: d5 } Item { id: d6 } Item { id: d7 } Item { id: d8 } Item { id: d9 }
        Item { id: d10 } Item { id: d11 } Item { id: d12 } Item { id: d13 } Item { id: d14 }
        Item { id: d15 } Item { id: d16 } Item { id: d17 } Item { id: d18 } Item { id: d19 }
        Item { id: d20 } Item { id: d21 } Item { id: d22 } Item { id: d23 } Item { id: d24 }
    }
}
)";

class PatternPreview : public SharedUiTest {
 protected:
  PatternPreview() {
    Enter();
    card = Show(Card, canvas);
    visualizer = card->GetComponentInChildren<GameModePreviewPatternVisualizer>();
  }

  /// The lit dots, row by row, as "x" and ".".
  std::string Lit() const {
    std::string lit;
    for (const Ref<Node>& grid : card->Children()) {
      if (grid->Children().size() != 25) continue;
      for (const Ref<Node>& dot : grid->Children()) lit += dot->IsActiveSelf() ? 'x' : '.';
    }
    return lit;
  }

  Ref<Node> card;
  Ref<GameModePreviewPatternVisualizer> visualizer;
};

TEST_F(PatternPreview, LightsEachPatternInTurnAndGoesDarkWithoutOne) {
  ASSERT_TRUE(visualizer);
  const std::string topRow = "xxxxx" + std::string(20, '.');
  const std::string firstColumn = "x....x....x....x....x....";
  const auto pattern = [](std::vector<std::vector<std::uint8_t>> layout) {
    auto made = std::make_shared<Pattern>();
    made->Layout = std::move(layout);
    return std::shared_ptr<const Pattern>(made);
  };
  visualizer->ApplyModel(std::make_shared<const PatternList>(PatternList{
      pattern({{1, 1, 1, 1, 1}}),
      pattern({{1}, {1}, {1}, {1}, {1}}),
  }));
  StepFrames();
  EXPECT_EQ(Lit(), topRow);
  // Fading in and out and the time in between: half a second, a second, half a second.
  StepFor(2.1s);
  EXPECT_EQ(Lit(), firstColumn);
  StepFor(2s);
  EXPECT_EQ(Lit(), topRow);

  // A mode without a callable pattern: the card stays dark, and nothing cycles.
  visualizer->ApplyModel(std::make_shared<const PatternList>());
  StepFor(3s);
  EXPECT_EQ(Lit(), std::string(25, '.'));
}

}  // namespace
}  // namespace Testing
