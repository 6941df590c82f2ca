/*
 * Checks small engine helpers against hand-worked values: number formatting, weighted and subset
 * picking, first-value subscriptions, tweens towards a node and scroll positions. The helpers that
 * need no scene run as plain tests. Ordinals run on SceneTest because a language has to be chosen
 * first, and the layout checks run on StageTest, where nodes are shown and time moves only as far
 * as a test steps it.
 */
#include "engine/core/Bootstrap.h"
#include "engine/extensions/Extensions.h"
#include "engine/extensions/NumberUtils.h"
#include "engine/extensions/RandomChoice.h"
#include "engine/extensions/ScrollRectExtensions.h"
#include "engine/extensions/TweenExtensions.h"
#include "support/scene/SceneTest.h"

namespace Testing {
namespace {

using namespace Plumtide::Engine;
using namespace Plumtide::Engine::Core::Extensions;
using namespace Plumtide::Engine::Core::Extensions::DictionaryExtensions;
using namespace Plumtide::Engine::Core::Extensions::ReactivePropertyExtensions;
using namespace Plumtide::Engine::Core::Extensions::ScrollRectExtensions;
using namespace Plumtide::Engine::Utils;

TEST(Numbers, AmountsAreGroupedInThrees) {
  // The first pair spells out its type so that the list's type can be deduced. INT64_MIN is
  // included because its magnitude does not fit in a signed 64-bit number, so it cannot be
  // formatted by negating it first.
  for (const auto& [number, text] : {std::pair<std::int64_t, const char*>{0, "0"},
                                     {999, "999"},
                                     {-100, "-100"},
                                     {1000, "1 000"},
                                     {-1234, "-1 234"},
                                     {INT64_MIN, "-9 223 372 036 854 775 808"}}) {
    EXPECT_EQ(NumberUtils::ToFormattedString(number), text);
  }
  // The result wraps into the range from 0 up to the length: -6 + 2 * 5 = 4, where the % operator
  // would give -1. A length of 0 has no such range and hands the value back.
  EXPECT_EQ(NumberUtils::IntRepeat(-6, 5), 4);
  EXPECT_EQ(NumberUtils::IntRepeat(7, 0), 7);
}

TEST(RandomChoice, FollowsTheWeightsAndSurvivesRounding) {
  const std::vector<float> weights{0, 1, 3, 0};
  std::map<std::ptrdiff_t, int> hits;
  // The picker returns a pointer into the vector, so subtracting the start of the data gives the
  // index.
  for (int i = 0; i < 2000; ++i) ++hits[GetRandomWeightedElement(weights, std::identity()) - weights.data()];
  EXPECT_EQ(hits.size(), 2u);
  // Weight 3 of a total of 4 should win 2000 * 3 / 4 = 1500 times. The standard deviation is about
  // 19, so a margin of 100 leaves room for chance. The two hit indices above mean that a weight of
  // zero was not drawn.
  EXPECT_NEAR(hits[2], 1500, 100);

  // A roll slightly above the total of 4 must land on the last element that has a weight, index 2,
  // and not on the zero-weight element after it.
  EXPECT_EQ(WeightedIndexAt(weights, 4.001f), 2u);
  EXPECT_EQ(GetRandomWeightedElement(weights, [](float) { return 0; }), nullptr);
}

TEST(RandomChoice, ASubsetHasItsLengthAndKeepsTheOrder) {
  // A length of 9 exceeds the five elements and is cut to 5. The source is ascending, so a sorted
  // subset proves that the order was kept.
  for (const int length : {0, 3, 9}) {
    const auto subset = RandomSubset(std::vector{1, 2, 3, 4, 5}, length);
    EXPECT_EQ(std::ssize(subset), std::min(length, 5));
    EXPECT_TRUE(std::ranges::is_sorted(subset));
  }
}

TEST(Shortcuts, TheFirstValueAndTheChangesGoSeparateWays) {
  const Scope scope;
  ReactiveProperty<int> coins(5);
  std::vector<int> seen;
  // The first value is stored negated, which shows which of the two callbacks received it: 5
  // arrives as -5, the later 7 unchanged.
  InitialFunctionOnSubscribe(coins, [&](int first) { seen.push_back(-first); }).Subscribe(scope, [&](int changed) {
    seen.push_back(changed);
  });
  coins = 7;
  EXPECT_THAT(seen, testing::ElementsAre(-5, 7));

  // A null first value is not passed to the initial callback, so the list stays empty until a real
  // pointer is assigned.
  ReactiveProperty<std::shared_ptr<int>> mode;
  std::vector<std::shared_ptr<int>> modes;
  InitialFunctionOnSubscribe(mode, [&](const std::shared_ptr<int>& first) {
    modes.push_back(first);
  }).Subscribe(scope, [&](const std::shared_ptr<int>& changed) { modes.push_back(changed); });
  EXPECT_THAT(modes, testing::IsEmpty());
  mode = std::make_shared<int>(3);
  EXPECT_THAT(modes, testing::ElementsAre(mode.Value()));
  EXPECT_EQ(SafeGet(std::map<int, int>{{1, 2}}, 2), std::nullopt);
}

using Ranks = SceneTest;

TEST_F(Ranks, TakeTheirSuffixFromTheLastDigitExceptInTheTeens) {
  Speak("en");
  // Each string is both input and expectation, since std::stoi stops at the first letter. 112 ends
  // in 2 but counts as a teen and takes "th", while 122 takes "nd"; 0 gets no suffix.
  for (const char* rank : {"0", "1st", "2nd", "3rd", "4th", "11th", "20th", "112th", "122nd"}) {
    EXPECT_EQ(NumberUtils::AddOrdinal(std::stoi(rank)), rank);
  }
}

using Layouts = StageTest;

TEST_F(Layouts, NarrowScreensMatchTheWidth) {
  // The ratios are about 1.78, 2 and 1.33; only the last is narrow enough to give 0.
  for (const auto& [width, height, match] : {std::tuple{1920, 1080, 1}, {2160, 1080, 1}, {1024, 768, 0}}) {
    stage.Resize(width, height);
    EXPECT_EQ(Bootstrap::GetCanvasWidthHeightMatch(), match) << width;
  }
}

TEST_F(Layouts, AChaseEndsOnATargetThatMoves) {
  const Ref<Node> area = Show("ScreenCanvas {}");
  const Ref<Node> coin = Node::Create("coin", area);
  const Ref<Node> slider = Node::Create("slider", area);
  const Ref<Node> purse = Node::Create("purse", area);
  slider->SetLocalPosition({0, 10});
  TweenExtensions::DOLocalMove(*coin, *purse, 1s);
  TweenExtensions::DOLocalMoveX(*slider, *purse, 1s);
  StepFor(500ms);
  // The target moves halfway through the one-second tweens. An end point read once at the start
  // would leave both nodes at the old place.
  purse->SetLocalPosition({300, -200});
  StepFor(600ms);
  EXPECT_LT(Distance(coin->LocalPosition(), {300, -200}), 0.1f);
  // Only x follows the purse; y keeps the 10 it was given.
  EXPECT_LT(Distance(slider->LocalPosition(), {300, 10}), 0.1f);
}

TEST_F(Layouts, AChildIsScrolledIntoView) {
  const auto list = Show(R"(ScrollView { width: 300; height: 200
      Column { Repeater { model: 9; Item { objectName: "row" + index; width: 300; height: 100 } } } })");
  // Row 4 starts at 4 * 100 = 400. The content is 900 high and the viewport 200, so 400 is below
  // the furthest scroll of 700 and needs no clamping.
  EXPECT_EQ(GetSnapToPositionToBringChildIntoView(*list->GetComponent<ScrollView>(), *list->Find("row4")),
            (Vector2{0, 400}));
}

}  // namespace
}  // namespace Testing
