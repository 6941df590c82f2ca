/*
 * Asks the scene's generic UI factory for particle emitters, currency sprites and tooltips, and
 * checks how these live and end. Launch starts a run of coins whose two callbacks write into one
 * list: the running count for each arrival, and a marker for the end. Later launches may get an
 * emitter back from an earlier run, so tests empty the list between runs. The tooltip tests press
 * somewhere on the screen to dismiss what they opened.
 */
#include "platform/host/Screen.h"
#include "ui/SharedUiTest.h"
#include "ui/factories/IGenericUiFactory.h"
#include "ui/particles/TargetedParticleEmitter.h"
#include "ui/tooltip/TextTooltipView.h"

using Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::TargetedParticleEmitter;
using Plumtide::Scenes::Generic::UI::Tooltip::Domain::TextTooltipData;
using Plumtide::Scenes::Generic::UI::Tooltip::Domain::TextTooltipOriginDirection;

using Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::RewardParticles::
    TransformParticleEmitSettings;
using Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::RewardParticles::Domain::
    RewardParticleType;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Testing {
namespace {

using namespace Plumtide;
using namespace Plumtide::Scenes::Generic;
using namespace Plumtide::Scenes::Generic::Factories;
using testing::ElementsAre;

class UiFactories : public SharedUiTest {
 protected:
  UiFactories() { Enter(); }

  static IGenericUiFactory& Factory() { return *Resolve<IGenericUiFactory>(); }

  Ref<TargetedParticleEmitter> Launch(int amount, Ref<Node> parent) {
    const auto emitter = Await(Factory().RequestTargetedParticleEmitter(RewardParticleType::CoinStream, parent));
    // The particles start at the given point and fly to the canvas, which need not be the node
    // that the emitter is parented to.
    const auto settings = std::make_shared<TransformParticleEmitSettings>(Vector2{-4, -3}, *canvas);
    settings->ParticleAmount = amount;
    settings->Interval = 100ms;
    settings->SortingLayer = WindowLayer::PopUp;
    settings->SortingOrder = 50;
    settings->OnParticleComplete = {&stage, [this](int arrived) { reports.push_back(arrived); }};
    settings->OnAnimationComplete = {&stage, [this] { reports.push_back(End); }};
    emitter->ApplyModel(settings);
    return emitter;
  }

  // Arrival counts start at 1, so a negative marker cannot be mistaken for one.
  static constexpr int End = -1;
  std::vector<int> reports;
};

TEST_F(UiFactories, ParticlesArriveOneByOneAndTheirEmitterIsReused) {
  const auto emitter = Launch(3, canvas);
  const Ref<ParticleSystem> particleSystem = emitter->GetNode().GetComponentInChildren<ParticleSystem>();
  const auto& particles = particleSystem->Particles();
  // Drawn on the layer of the window that asked for them, whatever the emitter's parent.
  EXPECT_EQ(particleSystem->GetNode().GetSorting(), (Sorting{SortingLayer::PopUp, 50}));
  // The first particle is caught just before it lands, while it still exists and its position can
  // be compared with the goal. The list is held by reference, so each step sees its present
  // content.
  ASSERT_TRUE(StepUntil([&] { return !particles.empty() && particles.front().Progress() > 0.97f; }));
  EXPECT_LT(Distance(particles.front().Position, canvas->Position()), 0.4f);
  StepFor(1s);
  // The exchange reads the reports and leaves an empty list for the next run.
  EXPECT_THAT(std::exchange(reports, {}), ElementsAre(1, 2, 3, End));
  // After its run the emitter has moved from the canvas to a holder, from which the next request
  // takes the same object again.
  EXPECT_EQ(emitter->GetNode().Parent()->Name(), "CoinStreamHolder");

  EXPECT_EQ(Launch(10, canvas), emitter);
  StepFor(150ms);
  // At one particle every 100 ms, two of the ten are out after 150 ms. Those two still arrive and
  // are counted, and then the run ends.
  emitter->StopAnimatingNew();
  StepFor(2s);
  EXPECT_THAT(reports, ElementsAre(1, 2, End));
}

TEST_F(UiFactories, ARunEndsWhenItsParentIsHiddenAndIsSilentWhenThatIsDestroyed) {
  const Ref<Node> parent = Node::Create("parent", canvas);
  Launch(5, parent);
  StepFor(200ms);
  // The particles are still in flight, so none is reported; hiding the parent cuts the run short
  // but still tells that it is over.
  parent->SetActive(false);
  StepFrames(2);
  EXPECT_THAT(std::exchange(reports, {}), ElementsAre(End));

  parent->SetActive(true);
  const auto doomed = Launch(5, parent);
  parent->Destroy();
  StepFor(2s);
  // The emitter sat below the destroyed parent and went with it, and a reference to a destroyed
  // object tests as false. Neither callback may run after that.
  EXPECT_FALSE(doomed);
  EXPECT_THAT(reports, testing::IsEmpty());
}

TEST_F(UiFactories, CurrencySpritesAreLoadedOnce) {
  const auto none = Factory().GetCurrencySprite(CurrencyType::None);
  const auto coins = Factory().GetCurrencySprite(CurrencyType::Coins);
  EXPECT_TRUE(Await(coins));
  EXPECT_FALSE(Await(none));
  // Each of the two requests returns something to await, and the one for no currency yields no
  // sprite. The log shows a single attempt to load the coins.
  EXPECT_EQ(CountLogged("Try load Currencies/Coins.png"), 1);
}

TEST_F(UiFactories, ATooltipGoesAtTheNextPress) {
  Speak("de");
  for (const auto direction : {TextTooltipOriginDirection::Bottom, TextTooltipOriginDirection::Left}) {
    const Vector2 tip = direction == TextTooltipOriginDirection::Left ? Vector2{300, -100} : Vector2{0, 60};
    Await(Factory().CreateTextTooltip(canvas, direction))
        ->ApplyModel(TextTooltipData{{"lbl_currency_collectibles_hint"}, tip});
  }
  StepFor(1s);
  EXPECT_EQ(player.Find("tooltip")->GetSorting(), (Sorting{SortingLayer::Screen, 2}));
  player.Screenshot("tooltips");
  // The press is far from both tooltips: one anywhere on the screen is enough.
  player.TapAt({5, 5});
  player.WaitUntilGone("tooltip", 1s);
}

// A lock at the window's edge: its bubble slides along the edge until it is whole, and its tip still points at it.
TEST_F(UiFactories, ATooltipAtTheWindowsEdgeStaysWhollyOnScreen) {
  Speak("de");
  const Vector2 window = Platform::Screen::Size();
  // One lock stands 20 units from the left edge and one 20 from the right, both too close for a
  // bubble centred on them.
  for (const float x : {20.f, window.X - 20}) {
    const Vector2 tip{x, window.Y / 2};
    const auto tooltip = Await(Factory().CreateTextTooltip(canvas, TextTooltipOriginDirection::Bottom));
    // The lock's place is known on the screen, but the tooltip is positioned within the canvas, so
    // it is converted first.
    tooltip->ApplyModel(TextTooltipData{{"lbl_unlockrequirement", {{"levelNumber", "7"}}}, canvas->ScreenToLocal(tip)});
    StepFor(1s);
    const Rect bubble = player.Find("tooltip/bubble")->ScreenRect();
    EXPECT_GE(bubble.Min.X, 0) << "at " << x;
    EXPECT_LE(bubble.Max().X, window.X) << "at " << x;
    EXPECT_NEAR(player.Find("tooltip/tip")->ScreenRect().Center().X, x, 2) << "at " << x;
    player.Screenshot(fmt::format("tooltip-edge-{}", x < window.X / 2 ? "left" : "right"));
    // Dismissed before the next round, or the search by name could find the old tooltip instead of
    // the new one.
    player.TapAt({window.X / 2, 5});
    player.WaitUntilGone("tooltip", 1s);
  }
}

}  // namespace
}  // namespace Testing
