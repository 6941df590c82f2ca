#include <gmock/gmock.h>

#include "framework/assets/IResourceManager.h"
#include "game/round/GameUIFactory.h"
#include "game/round/RoundAudioSignals.h"
#include "game/round/dispenser/BallDispenser.h"
#include "game/round/dispenser/BingoBallComponent.h"
#include "game/round/screen/RoundScreenViews.h"
#include "support/LogWatch.h"
#include "ui/SharedUiTest.h"

using Plumtide::Scenes::Game::UI::BallDispenser::BallDispenserComponentModel;
using Plumtide::Scenes::Game::UI::BallDispenser::BallDispenserComponentPresenter;
using Plumtide::Scenes::Game::UI::BallDispenser::BallDispenserComponentView;

namespace Plumtide::Scenes::Game {
namespace {

using namespace Testing;
using testing::Each;
using testing::ElementsAre;
using testing::Lt;

class BallDispenser : public SharedUiTest {
 protected:
  BallDispenser() {
    RegisterRoundScreenViews();
    Enter([](Container& scene) { scene.Bind<GameUIFactory>(); });
    Signals->Subscribe<Signals::VoiceOvers::NewBallInPlaceVoiceOver>(
        &stage, [this](const auto& voice) { announced.push_back(voice.BallNumber); });
  }

  /// The rail with these balls drawn already.
  void Show(std::vector<int> drawn, int limit = 5) {
    for (const int ball : drawn) balls.Add(ball);
    const auto view = Await(Resolve<IResourceManager>()->InstantiateAsync<BallDispenserComponentView>(
        "CoreGameUI/GameField/BallDispenser", canvas));
    view->GetNode().SetAnchoredPosition({-500, 300});
    config.BallLimit = limit;
    presenter = Make<BallDispenserComponentPresenter>(
        view, std::make_shared<BallDispenserComponentModel>(balls, config), balls, *Signals);
    StepFrames(3);
  }

  std::vector<int> Shown() const {
    std::vector<int> numbers;
    for (const auto& ball : presenter->View->Balls()) numbers.push_back(ball->Number());
    return numbers;
  }

  /// Whether each ball rests in the slot of its place in the row.
  bool AllInTheirSlots() const {
    const auto& shown = presenter->View->Balls();
    for (int i = 0; i < std::ssize(shown); ++i) {
      if ((shown[i]->GetNode().LocalPosition() - presenter->View->GetDestinationForBallIndex(i)).Length() > 0.5f) {
        return false;
      }
    }
    return true;
  }

  /// How far from level the baselines of the ball's number lean, in degrees, as the player sees them.
  static float LeanOf(const BingoBallComponent& ball) {
    const Ref<Node> number = ball.GetNode().Find("number");
    const Vector2 right = number->LocalToScreen({1, 0}) - number->LocalToScreen({});
    return std::abs(std::remainder(right.Angle(), 360.0f));
  }

  /// The lean of each ball of the row.
  std::vector<float> Leans() const {
    std::vector<float> leans;
    for (const auto& ball : presenter->View->Balls()) leans.push_back(LeanOf(*ball));
    return leans;
  }

  ReactiveCollection<int> balls;
  Services::Game::Domain::Config::BallDispenseConfig config{.BallSpeed = 1, .AnimationType = "OutQuad"};
  std::shared_ptr<BallDispenserComponentPresenter> presenter;
  std::vector<int> announced;
};

TEST_F(BallDispenser, ARejoinedRoundShowsItsLastBallsAtOnceAndInSilence) {
  Show({1, 2, 3, 4, 5, 6, 7});
  EXPECT_THAT(Shown(), ElementsAre(3, 4, 5, 6, 7));
  EXPECT_TRUE(AllInTheirSlots());
  EXPECT_TRUE(announced.empty());
  EXPECT_EQ(player.TextOf("dispenser"), "B 3 B 4 B 5 B 6 B 7");
}

TEST_F(BallDispenser, ANewBallPushesTheOldestOutAndIsAnnouncedWhenItRests) {
  Show({1, 16, 31, 46, 61});
  balls.Add(75);
  StepFor(200ms);
  EXPECT_TRUE(announced.empty());
  player.Screenshot("dispenser-rolling");
  StepFor(4s);
  EXPECT_THAT(Shown(), ElementsAre(16, 31, 46, 61, 75));
  EXPECT_TRUE(AllInTheirSlots());
  EXPECT_THAT(announced, ElementsAre(75));
  EXPECT_EQ(player.TextOf("dispenser"), "I 16 N 31 G 46 O 61 O 75");
  player.Screenshot("dispenser");

  // A ball that is still rolling when the next one comes ends its roll at once.
  balls.Add(2);
  balls.Add(3);
  StepFor(10ms);
  balls.Add(4);
  StepFor(5s);
  EXPECT_THAT(Shown(), ElementsAre(61, 75, 2, 3, 4));
  EXPECT_THAT(announced, ElementsAre(75, 2, 3, 4));
  EXPECT_TRUE(AllInTheirSlots());
}

/// The length of the frames: a game that draws smoothly, one that shares the machine with two more, and one that
/// stalls.
class UprightBalls : public BallDispenser, public testing::WithParamInterface<double> {};

// A 6 must not read as a 9: whatever the pace of the frames, and however the next ball cuts a roll short, every ball
// that has come to rest in its slot shows its number level.
TEST_P(UprightBalls, EveryBallThatRestsInItsSlotShowsItsNumberLevel) {
  const Seconds frame(GetParam());
  Show({});
  for (const int ball : {6, 9, 21, 35, 48, 66, 69, 8, 75, 16, 52}) {
    balls.Add(ball);
    // Now and then the next ball comes before this one has landed.
    StepFor(ball % 2 == 0 ? Seconds(0.4) : 3s, frame);
  }
  StepFor(4s, frame);
  ASSERT_TRUE(AllInTheirSlots());
  EXPECT_THAT(Leans(), Each(Lt(0.5f)));
}

INSTANTIATE_TEST_SUITE_P(Frames, UprightBalls, testing::Values(1.0 / 60, 0.35, 2.5));

TEST_F(BallDispenser, ANumberThatIsNoBallIsDroppedAndABadEaseKeepsTheLastOne) {
  ExpectError("The dispenser has no ball 76");
  ExpectError("Server defined ease mode for bingo balls is not an existing ease mode");
  config.AnimationType = "Wobbly";
  Show({12, 76});
  EXPECT_THAT(Shown(), ElementsAre(12));
}

TEST_F(BallDispenser, TheFactoryHandsBackAReturnedBallOnce) {
  auto& factory = *Resolve<IGameUIFactory>();
  const BingoBallRequest made = Await(factory.RequestBingoBall());
  ASSERT_TRUE(made.Ball);
  EXPECT_TRUE(made.IsNew);
  factory.ReturnBingoBall(made.Ball);
  factory.ReturnBingoBall(made.Ball);
  const BingoBallRequest again = Await(factory.RequestBingoBall());
  EXPECT_EQ(again.Ball, made.Ball);
  EXPECT_FALSE(again.IsNew);
  EXPECT_TRUE(Await(factory.RequestBingoBall()).IsNew);
}

}  // namespace
}  // namespace Plumtide::Scenes::Game
