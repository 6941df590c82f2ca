// How a script of the tutorial is tested: its routines are stepped by frames, as the game steps them.

#include "platform/scene/ViewTypes.h"
#include "support/scene/SceneTest.h"
#include "tutorial/GreetingScript.h"
#include "tutorial/stage/FtueFactory.h"
#include "ui/dialogs/DialogController.h"
#include "ui/highlight/HandPointerComponent.h"
#include "ui/highlight/HighlightGlowComponent.h"

using Plumtide::Scenes::FTUE::Components::HandPointerComponent;
using Plumtide::Scenes::FTUE::Components::HighlightGlowComponent;

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A script without a place for hands, which stops its routines and ends itself in its first step, and then goes on
/// with that step.
class SelfEndingPresenter final : public FtueControllerPresenter<GreetingView, GreetingModel> {
 public:
  using FtueControllerPresenter::FtueControllerPresenter;

  // Read by the test after the script has ended, which works because the test still holds the
  // presenter.
  std::vector<std::string> Steps;

 private:
  std::string AnalyticsCategory() const override { return "SelfEnding"; }

  // Ends the script from inside its own running step. A coroutine can't be cut off between two
  // co_awaits, so the lines after StopAllRoutines and Dispose still run, and the stop takes hold
  // at the next wait.
  Routine PlaySequence() override {
    // Moves the rest into a frame of its own. Without this wait it would all run inside
    // StartSequence, before the test has the script in hand.
    co_await NextFrame();
    StopAllRoutines();
    View->DestroyObject(View->Shop());
    // Destruction waits for the end of the frame, so the shop's name can still be read here.
    Steps.emplace_back(View->Shop().Name());
    Dispose();
    // Dispose clears the view at once, so View must not be used from here on; the test expects
    // "went on".
    Steps.emplace_back(View ? "still has its view" : "went on");
    co_await NextFrame();
    // Reached only if a stopped routine were resumed.
    Steps.emplace_back("never");
  }
};

/// Notes the frames in which its two routines run.
class FrameCountingPresenter final : public FtueControllerPresenter<GreetingView, GreetingModel> {
 public:
  using FtueControllerPresenter::FtueControllerPresenter;

  std::vector<std::string> Steps;

 private:
  std::string AnalyticsCategory() const override { return "Frames"; }

  // Both overrides hand back a routine of their own, each with its own counter, so the order of
  // the entries tells which of the two is stepped first.
  Routine HideUnUsedUi() override { return Count("hide"); }
  Routine PlaySequence() override { return Count("play"); }

  // The name is taken by value because the routine outlives the call: a reference would point to a
  // temporary string that is gone by the time the next frame resumes the loop.
  Routine Count(std::string name) {
    for (int frame = 0; frame < 3; ++frame) {
      Steps.push_back(name + std::to_string(frame));
      co_await NextFrame();
    }
  }
};

// Gives each test a scene whose container holds the fake stories, and a script started in it.
// Tests then move the script on by closing the story window, tapping, sending signals and stepping
// frames.
class TutorialScript : public SceneTest {
 protected:
  TutorialScript() {
    // The template names its view by the string "GreetingView", so the type has to be registered
    // before a test shows the template.
    ViewTypes::Register<GreetingView, HandPointerComponent, HighlightGlowComponent>();
    Services->Bind<FtueFactory>();
    EnterScene([this](Container& scene) { scene.BindInstance(stories); });
  }

  /// The script is made and started as its owner would: with its view and model, injected from the scene.
  template <class TPresenter = GreetingPresenter>
  std::shared_ptr<TPresenter> Start() {
    const Ref<Node> node = Show(GreetingQml);
    auto script = Scene::Active()->GetContainer()->Create<TPresenter>(node->GetComponent<GreetingView>(),
                                                                      std::make_shared<GreetingModel>());
    // Runs the script up to its first wait before it returns, which is why a test finds
    // "Greeting_1" told without stepping a frame.
    script->StartSequence();
    return script;
  }

  // Searches from the scene's root, so the hand is found whichever node it was hung on.
  static bool HandIsShown() {
    return static_cast<bool>(Scene::Active()->Root()->GetComponentInChildren<HandPointerComponent>());
  }

  // Shared with the scene's container: the window a test closes is the one the script waits for.
  // It is initialised before the constructor's body binds it.
  std::shared_ptr<FakeStories> stories = std::make_shared<FakeStories>();
};

TEST_F(TutorialScript, PlaysItsStepsFrameByFrame) {
  const auto script = Start();
  EXPECT_THAT(stories->Told, ElementsAre("Greeting_1"));
  // The dialog's delay of 0.5 seconds counts from this close: 0.4 is too short, and the further
  // 0.2 makes 0.6 and passes it.
  stories->Window->Close();
  StepFor(0.4s);
  EXPECT_THAT(script->Steps, IsEmpty()) << "the dialog's extra delay";
  StepFor(0.2s);
  EXPECT_THAT(script->Steps, ElementsAre("greeted"));

  // No tap within the delay: the hand comes, and goes with the tap.
  StepFor(2.1s);
  // The 2.1 seconds stepped since the greeting exceed the 2 seconds that
  // PointAtButtonAndWaitForClick allows for a tap.
  ASSERT_TRUE(HandIsShown());
  player.Tap("door");
  StepFrames(2);
  EXPECT_FALSE(HandIsShown());
  EXPECT_THAT(script->Steps, ElementsAre("greeted", "door tapped"));

  Signals->SendEmpty<DoorOpenedSignal>();
  StepFrames();
  EXPECT_THAT(script->Steps, ElementsAre("greeted", "door tapped", "door open"));
}

// Needs no scene and no script, since the question is put to bare window objects.
TEST(TutorialDialogs, WaitOutTheSettingsTheRoundsMenuAndADialogThatHidesTheTopBar) {
  EXPECT_TRUE(TutorialSteps::IsAwaitedWindowForDialog(
      *Make<Plumtide::Scenes::Generic::UI::Dialog::TopBarHidingDialogController>()));
  EXPECT_FALSE(TutorialSteps::IsAwaitedWindowForDialog(*Make<Plumtide::DialogController>()));
  EXPECT_FALSE(TutorialSteps::IsAwaitedWindowForDialog(StoryWindow()));
}

TEST_F(TutorialScript, ItsHidingStepsFirstInEveryFrame) {
  const auto script = Start<FrameCountingPresenter>();
  StepFrames(3);
  // In each frame the hiding runs before the sequence, so a step of the script finds the unused UI
  // already put away.
  EXPECT_THAT(script->Steps, ElementsAre("hide0", "play0", "hide1", "play1", "hide2", "play2"));
}

TEST_F(TutorialScript, KeepsWhatItHidesHiddenUntilItsViewIsGone) {
  const auto script = Start();
  Node& shop = script->View->Shop();
  Button& settings = script->View->Settings();
  EXPECT_FALSE(shop.IsActiveSelf());
  EXPECT_FALSE(settings.IsInteractable());

  // Something else turning the shop and the settings on again lasts no longer than the next frame,
  // because the routines hold them off continually and not just once at the start.
  shop.SetActive(true);
  settings.SetInteractable(true);
  StepFrames();
  EXPECT_FALSE(shop.IsActiveSelf());
  EXPECT_FALSE(settings.IsInteractable());

  // A view that goes takes its routines along: nothing is held off any more, and no step follows.
  const Ref<Node> shopNode = &shop;
  // Moved out of the view first, so that the shop outlives it; otherwise there would be no node
  // left to show that the hiding has stopped.
  shop.SetParent(*Scene::Active()->Root());
  script->Dispose();
  StepFrames();
  shopNode->SetActive(true);
  Signals->SendEmpty<DoorOpenedSignal>();
  StepFrames(2);
  EXPECT_TRUE(shopNode->IsActiveSelf());
  // The story window was never closed, so the sequence still stood at its first dialog when the
  // script was disposed of.
  EXPECT_THAT(script->Steps, IsEmpty());
}

TEST_F(TutorialScript, AClickWithinTheDelayShowsNoHand) {
  const auto script = Start();
  stories->Window->Close();
  StepFor(0.6s);
  player.Tap("door");
  // Stepping 3 seconds goes well past the 2 second delay, so a hand that was merely late would be
  // seen by now.
  StepFor(3s);
  EXPECT_FALSE(HandIsShown());
  EXPECT_THAT(script->Steps, ElementsAre("greeted", "door tapped"));
}

TEST_F(TutorialScript, ASignalSentBeforeTheWaitBeganDoesNotEndIt) {
  const auto script = Start();
  stories->Window->Close();
  StepFor(0.6s);
  // The script is still waiting for the tap here. The wait for the signal starts listening only
  // when it begins, so this one is lost and "door open" does not follow.
  Signals->SendEmpty<DoorOpenedSignal>();
  player.Tap("door");
  StepFrames(2);
  EXPECT_THAT(script->Steps, ElementsAre("greeted", "door tapped"));
}

TEST_F(TutorialScript, AWaitThatIsGivenUpHearsNothingOfItsSignal) {
  const auto script = Start();
  stories->Window->Close();
  StepFor(0.6s);
  player.Tap("door");
  StepFrames(2);
  ASSERT_THAT(script->Steps, ElementsAre("greeted", "door tapped"));

  // The script is disposed of while it waits for the signal. One sent afterwards must not wake the
  // routine, whose view is gone.
  script->Dispose();
  StepFrames();
  Signals->SendEmpty<DoorOpenedSignal>();
  StepFrames();
  EXPECT_THAT(script->Steps, ElementsAre("greeted", "door tapped"));
}

TEST_F(TutorialScript, AHandThatIsDeletedWhileItIsMadeNeverShows) {
  const auto script = Start();
  // The target is a callback and not a fixed point, so the position is asked for when it is
  // needed, and it is tied to the script as its owner.
  const Callback<Vector2()> door{script.get(), [&] { return script->View->Door().GetNode().Position(); }};
  script->CreateHandPointerToTarget(door, WindowLayer::Screen, 300);
  // Making a hand takes frames, so this comes before the hand exists. The deletion has to reach
  // the pending one too, or it would turn up later with nobody to remove it.
  script->DeleteHandPointer();
  StepFrames(3);
  EXPECT_FALSE(HandIsShown());

  // A second request works as usual: the earlier deletion cancels only the hand that was pending
  // then.
  script->CreateHandPointerToTarget(door, WindowLayer::Screen, 300);
  StepFrames(3);
  ASSERT_TRUE(HandIsShown());
  EXPECT_TRUE(Await(Resolve<IFtueFactory>()->CreateOutlineGlowObject(&script->View->Settings().GetNode())));
  StepFor(0.5s);
  player.Screenshot("tutorial-hand");
  script->DeleteHandPointer();
  StepFrames();
  EXPECT_FALSE(HandIsShown());
}

TEST_F(TutorialScript, APredicateThatHoldsAlreadyShowsNoHand) {
  const auto script = Start();
  const Callback<Vector2()> door{script.get(), [&] { return script->View->Door().GetNode().Position(); }};
  // Captured by reference and read in later frames, so it has to live as long as both routines.
  bool done = true;
  // Even with no delay at all the condition is looked at first; as it holds already, no hand is
  // made.
  script->View->RunRoutine(
      script->PointAtPositionAndWaitUntil(0s, door, {script.get(), [&] { return done; }}, WindowLayer::Screen, 300));
  StepFrames(3);
  EXPECT_FALSE(HandIsShown());

  done = false;
  script->View->RunRoutine(
      script->PointAtPositionAndWaitUntil(1s, door, {script.get(), [&] { return done; }}, WindowLayer::Screen, 300));
  StepFor(1.1s);
  EXPECT_TRUE(HandIsShown());
  // The hand stays up while the condition is false and goes within two frames of its turning true.
  done = true;
  StepFrames(2);
  EXPECT_FALSE(HandIsShown());
}

TEST_F(TutorialScript, AScriptWithoutAPlaceForHandsShowsNone) {
  ExpectError("Could not instantiate object, parent could not be found");
  const auto script = Start<SelfEndingPresenter>();
  // SelfEndingPresenter does not override HandParent, which leads to the expected error. The call
  // comes before the first stepped frame, in which the script would dispose of itself.
  script->CreateHandPointerToTarget({script.get(), [] { return Vector2(1, 1); }}, WindowLayer::Screen, 300);
  StepFrames(3);
  EXPECT_FALSE(HandIsShown());
}

TEST_F(TutorialScript, AScriptMayDestroyItsViewAndItselfAndStillEndItsStep) {
  const auto script = Start<SelfEndingPresenter>();
  StepFrames(4);
  EXPECT_THAT(script->Steps, ElementsAre("shop", "went on"));
  // Disposing of the script took the whole view along, and the door with it.
  EXPECT_FALSE(player.Sees("door"));
}

TEST_F(TutorialScript, KeepsAHandleOfItsSequenceThatStopsItAndNotWhatRunsBeside) {
  const auto script = Start();
  EXPECT_TRUE(script->IsSequenceRunning());
  // Stops only the sequence. The dialog's end and its delay then pass without a step, while the
  // routines started by HideUnUsedUi run on.
  script->StopSequence();
  stories->Window->Close();
  StepFor(0.6s);
  EXPECT_FALSE(script->IsSequenceRunning());
  EXPECT_THAT(script->Steps, IsEmpty());
  script->View->Shop().SetActive(true);
  StepFrames();
  EXPECT_FALSE(script->View->Shop().IsActiveSelf()) << "the hiding goes on";

  // Started again, it plays from its beginning, to its end.
  script->StartSequence();
  // The second telling shows that a restart begins anew and does not resume where it was stopped.
  EXPECT_THAT(stories->Told, ElementsAre("Greeting_1", "Greeting_1"));
  stories->Window->Close();
  StepFor(0.6s);
  player.Tap("door");
  StepFrames(2);
  Signals->SendEmpty<DoorOpenedSignal>();
  StepFrames();
  EXPECT_THAT(script->Steps, ElementsAre("greeted", "door tapped", "door open"));
  EXPECT_FALSE(script->IsSequenceRunning());
}

// The view goes at the end of the frame, but nothing of the script may run in between, outside a step as well.
TEST_F(TutorialScript, AViewThatIsDestroyedStopsTheScriptsRoutinesAtOnceAndAPartOfItDoesNot) {
  const auto script = Start();
  stories->Window->Close();
  StepFor(0.6s);
  ASSERT_THAT(script->Steps, ElementsAre("greeted"));
  const Ref<Node> shop = &script->View->Shop();
  shop->SetParent(*Scene::Active()->Root());

  // A part of the view: the sequence goes on.
  const Ref<Node> settings = &script->View->Settings().GetNode();
  script->View->DestroyObject(*settings);
  player.Tap("door");
  StepFrames(2);
  // A Ref turns false once its node is destroyed, so the pointer can be tested but no longer
  // followed.
  EXPECT_FALSE(settings);
  EXPECT_THAT(script->Steps, ElementsAre("greeted", "door tapped"));

  // The view itself, within the frame in which the door opens and the shop is shown.
  script->View->DestroyObject(script->View->GetNode());
  // Sent after the view is marked for destruction but before the frame is stepped: a sequence
  // still listening would add "door open" here.
  Signals->SendEmpty<DoorOpenedSignal>();
  shop->SetActive(true);
  StepFrames();
  EXPECT_THAT(script->Steps, ElementsAre("greeted", "door tapped"));
  // Had the hiding run once more in this frame, the shop would be inactive again.
  EXPECT_TRUE(shop->IsActiveSelf());
  EXPECT_FALSE(player.Sees("door"));
}

}  // namespace
}  // namespace Testing
