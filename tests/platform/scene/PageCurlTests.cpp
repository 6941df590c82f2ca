#include "platform/widgets/Button.h"
#include "platform/widgets/PageCurl.h"
#include "platform/widgets/Pager.h"
#include "support/stage/StageTest.h"

namespace Testing {
namespace {

/// A book of four papers: a cover, then six pages, then a back.
struct PageCurls : StageTest {
  PageCurls() {
    Show(R"(PageCurl {
      id: book
      objectName: "book"
      x: 140; y: 160; width: 1000; height: 400
      pages: [cover, p0, p1, p2, p3, p4, p5, back]
      Item { id: cover; objectName: "cover" }
      Item { id: p0; objectName: "p0" }
      Item { id: p1; objectName: "p1" }
      Item { id: p2; objectName: "p2" }
      Item { id: p3; objectName: "p3"; SlabButton { objectName: "press"; anchors.fill: parent } }
      Item { id: p4; objectName: "p4" }
      Item { id: p5; objectName: "p5" }
      Item { id: back; objectName: "back" }
    })");
    curl = player.WaitFor("book")->GetComponent<PageCurl>();
    curl->Flipped.Subscribe(&stage, [this] { ++flips; });
    curl->SetFirstFlippablePaper(1);
    curl->SetLastFlippablePaper(2);
    curl->ForceCurrentPaper(2);
  }

  /// Where a hand would take hold of a page, and how far it draws it.
  Vector2 OnRight() const { return {140 + 900, 160 + 300}; }
  Vector2 OnLeft() const { return {140 + 100, 160 + 300}; }

  Ref<PageCurl> curl;
  int flips = 0;
};

TEST_F(PageCurls, TheOpenSpreadIsTheBackOfOnePaperAndTheFrontOfTheNext) {
  EXPECT_TRUE(player.Sees("p2"));
  EXPECT_TRUE(player.Sees("p3"));
  for (const char* hidden : {"cover", "p0", "p1", "p4", "p5", "back"}) EXPECT_FALSE(player.Sees(hidden)) << hidden;
  curl->ForceCurrentPaper(0);
  EXPECT_TRUE(player.Sees("cover"));
  EXPECT_FALSE(player.Sees("p0"));
}

TEST_F(PageCurls, CodeTurnsAPaperWithinTheFlippableRangeAndTellsWhenItIsOver) {
  curl->FlipRight();
  EXPECT_TRUE(curl->IsFlipping());
  StepFor(1s);
  EXPECT_EQ(curl->CurrentPaper(), 3);
  EXPECT_EQ(flips, 1);
  EXPECT_TRUE(player.Sees("p4") && player.Sees("p5"));

  // Beyond the last flippable paper nothing turns; setting the paper keeps within one past it.
  curl->FlipRight();
  StepFor(1s);
  EXPECT_EQ(curl->CurrentPaper(), 3);
  curl->SetCurrentPaper(0);
  EXPECT_EQ(curl->CurrentPaper(), 1);
  curl->SetCurrentPaper(9);
  EXPECT_EQ(curl->CurrentPaper(), 3);

  curl->ForceCurrentPaper(2);
  curl->SetFirstFlippablePaper(2);
  curl->FlipLeft();
  StepFor(1s);
  EXPECT_EQ(curl->CurrentPaper(), 2);
  EXPECT_EQ(flips, 1);
}

TEST_F(PageCurls, AHandDragsAPaperOverOrLetsItFallBack) {
  int presses = 0;
  player.WaitFor("press")->GetComponent<Button>()->Clicked.Subscribe(&stage, [&] { ++presses; });
  // Short of the spine, the paper falls back.
  player.Drag(OnRight(), OnRight() - Vector2{300, 0});
  StepFor(1s);
  EXPECT_EQ(curl->CurrentPaper(), 2);
  EXPECT_EQ(flips, 0);
  // A drag that began on a button takes the page and not the tap.
  player.Drag(OnRight(), OnRight() - Vector2{800, 30});
  StepFor(1s);
  EXPECT_EQ(curl->CurrentPaper(), 3);
  EXPECT_EQ(flips, 1);
  EXPECT_EQ(presses, 0);

  player.Drag(OnLeft(), OnLeft() + Vector2{800, 0});
  StepFor(1s);
  EXPECT_EQ(curl->CurrentPaper(), 2);
  EXPECT_EQ(flips, 2);

  curl->SetInteractable(false);
  player.Drag(OnRight(), OnRight() - Vector2{800, 30});
  StepFor(1s);
  EXPECT_EQ(curl->CurrentPaper(), 2);
  // A tap is still a tap.
  player.TapAt(OnRight());
  EXPECT_EQ(presses, 1);
}

TEST_F(PageCurls, AFlipThatWaitsForTheBookStartsWhenItIsShown) {
  curl->GetNode().SetActive(false);
  curl->ForceCurrentPaper(0);
  curl->FlipRightWhenReady();
  StepFor(1s);
  EXPECT_EQ(curl->CurrentPaper(), 0);
  curl->GetNode().SetActive(true);
  StepFor(1s);
  EXPECT_EQ(curl->CurrentPaper(), 1);
  EXPECT_EQ(flips, 1);
}

struct Pagers : StageTest {};

TEST_F(Pagers, AJumpIsReportedAlsoToThePageThatIsShown) {
  const Ref<Pager> pager =
      Show(R"(Pager { width: 400; height: 100; Repeater { model: 3; Item { width: 400; height: 100 } } })")
          ->GetComponent<Pager>();
  std::vector<int> pages;
  pager->PageChanged.Subscribe(&stage, [&](int page) { pages.push_back(page); });
  pager->JumpToPage(0);
  pager->JumpToPage(2);
  pager->JumpToPage(2);
  EXPECT_EQ(pages, (std::vector<int>{0, 2, 2}));
}

}  // namespace
}  // namespace Testing
