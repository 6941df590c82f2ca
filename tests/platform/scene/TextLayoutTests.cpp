/*
 * Shows small windows of items one after another and compares what the layout check says about
 * their texts with what a player could read. Each row of the table goes through the fixture's
 * helper, which builds the window, collects the faults and takes the window down again before the
 * next row. Rows with readable texts stand beside the faulty ones, so the check is held to staying
 * silent as well as to speaking up.
 */
#include <gmock/gmock.h>

#include "support/stage/Layout.h"
#include "support/stage/StageTest.h"

namespace Testing {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

struct TextLayout : StageTest {
  /// The faults of a window of the screen's size that holds these items, as a scene's canvas holds its windows.
  std::vector<std::string> FaultsOf(std::string_view items) {
    // The doubled braces come out of the formatting as single ones, and the lone pair takes the
    // items. The items are an argument and not part of the format, so their own braces are written
    // once.
    const Ref<Node> layer = Show(fmt::format(R"(Item {{
      width: 1280; height: 720
      Item {{ objectName: "window"; anchors.fill: parent; {} }}
    }})",
                                             items));
    // Collected while the window still stands. The call takes no node, so a window left over from
    // one case could add its texts to the faults of the next.
    std::vector<std::string> faults = FaultsOfTheTexts();
    layer->Destroy();
    StepFrames();
    return faults;
  }
};

TEST_F(TextLayout, FindsTheTextsThatAPlayerCannotRead) {
  const struct {
    const char* Case;
    const char* Items;
    // Null where no fault may be found, else a piece of the expected message. Paths in it run
    // through the name "window" that FaultsOf gives. "Shown8" counts the calls of Show, one for
    // each case, and belongs to the eighth row: a row put in before it shifts the number.
    const char* Fault;
  } cases[]{
      {"two side by side",
       R"(BodyText { text: "Left"; x: 100; y: 100; width: 200; height: 40 }
          BodyText { text: "Right"; x: 320; y: 100; width: 200; height: 40 })",
       nullptr},
      {"one over the other",
       R"(BodyText { objectName: "one"; text: "Level 10"; x: 100; y: 100; width: 200; height: 40 }
          BodyText { objectName: "two"; text: "$4.99"; x: 150; y: 110; width: 200; height: 40 })",
       "window/one) overlaps \"$4.99\""},
      {"a long name in a narrow slot",
       R"(BodyText { objectName: "name"; text: "WWWWWWWWWWWWWWWWWWWW"; x: 100; y: 100; width: 60; height: 40 })",
       "window/name) is squeezed to 9% of its size, 3 pixels high"},
      {"a text that grows out of its box",
       R"(Item { objectName: "slot"; x: 100; y: 100; width: 120; height: 40
            BodyText { text: "A name that is far too long" } })",
       "window/slot) reaches out of Project/"},
      {"a caption of its own size below its button",
       R"(Item { x: 100; y: 100; width: 100; height: 100
            BodyText { text: "Bag"; anchors.top: parent.bottom; width: 140; height: 40 } })",
       nullptr},
      {"half out of the window", R"(BodyText { objectName: "edge"; text: "Continue"; x: 1200; y: 100 })",
       "window/edge) reaches out of the window"},
      {"half scrolled out of its view",
       R"(ScrollView { x: 100; y: 600; width: 300; height: 100
            Item { width: 300; height: 1000; BodyText { text: "Row"; y: 90; width: 300; height: 40 } } })",
       nullptr},
      {"its last line under a button",
       R"(Item { objectName: "card"; x: 100; y: 100; width: 300; height: 200
            BodyText { text: "3"; y: 120; width: 100; height: 40 }
            Slab { y: 135; width: 300; height: 50; color: "green" } })",
       "(Project/Shown8/window/card) is cut by"},
      {"partly behind a dialog over its window",
       R"(BodyText { text: "A line of the letter"; x: 100; y: 100; width: 600; height: 40 }
          Slab { x: 400; y: 50; width: 700; height: 400; color: "white" })",
       nullptr},
      {"under a block that hides it",
       R"(BodyText { text: "-"; x: 100; y: 100; width: 200; height: 40 }
          Slab { x: 80; y: 80; width: 240; height: 80; color: "white"; BodyText { text: "Sold out"; anchors.fill: parent } })",
       nullptr},
  };
  for (const auto& [name, items, fault] : cases) {
    // A failed expectation does not end the loop, so the trace tells which case it came from.
    SCOPED_TRACE(name);
    const std::vector<std::string> faults = FaultsOf(items);
    if (fault == nullptr) {
      // Stricter than the other branch: a fault of whatever kind fails the case.
      EXPECT_THAT(faults, IsEmpty());
    } else {
      // One matching fault is enough, and further ones beside it pass unnoticed.
      EXPECT_THAT(faults, Contains(HasSubstr(fault)));
    }
  }
}

}  // namespace
}  // namespace Testing
