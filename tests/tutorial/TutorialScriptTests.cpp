// How a script of the tutorial is tested: its routines are stepped by frames, as the game steps them.

#include "platform/scene/ViewTypes.h"
#include "support/scene/SceneTest.h"
#include "tutorial/GreetingScript.h"
#include "tutorial/stage/FtueFactory.h"
#include "ui/highlight/HandPointerComponent.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TutorialScript : public SceneTest {
 protected:
  TutorialScript() {
    ViewTypes::Register<GreetingView, HandPointerComponent>();
    Services->Bind<FtueFactory>();
    EnterScene([this](Container& scene) { scene.BindInstance(stories); });
  }

  /// The script is made and started as its owner would: with its view and model, injected from the scene.
  std::shared_ptr<GreetingPresenter> Start() {
    const Ref<Node> node = Show(GreetingQml);
    auto script = Scene::Active()->GetContainer()->Create<GreetingPresenter>(node->GetComponent<GreetingView>(),
                                                                             std::make_shared<GreetingModel>());
    script->StartSequence();
    return script;
  }

  static bool HandIsShown() {
    return static_cast<bool>(Scene::Active()->Root()->GetComponentInChildren<HandPointerComponent>());
  }

  std::shared_ptr<Stories> stories = std::make_shared<Stories>();
};

TEST_F(TutorialScript, PlaysItsStepsFrameByFrame) {
  const auto script = Start();
  EXPECT_THAT(stories->Told, ElementsAre("Greeting_1"));
  stories->Window->Close();
  StepFor(0.4s);
  EXPECT_THAT(script->Steps, IsEmpty()) << "the dialog's extra delay";
  StepFor(0.2s);
  EXPECT_THAT(script->Steps, ElementsAre("greeted"));

  // No tap within the delay: the hand comes, and goes with the tap.
  StepFor(2.1s);
  ASSERT_TRUE(HandIsShown());
  player.Tap("door");
  StepFrames(2);
  EXPECT_FALSE(HandIsShown());
  EXPECT_THAT(script->Steps, ElementsAre("greeted", "door tapped"));

  Signals->SendEmpty<DoorOpenedSignal>();
  StepFrames();
  EXPECT_THAT(script->Steps, ElementsAre("greeted", "door tapped", "door open"));
}

TEST_F(TutorialScript, KeepsWhatItHidesHiddenUntilItsViewIsGone) {
  const auto script = Start();
  Node& shop = script->View->Shop();
  Button& settings = script->View->Settings();
  EXPECT_FALSE(shop.IsActiveSelf());
  EXPECT_FALSE(settings.IsInteractable());

  shop.SetActive(true);
  settings.SetInteractable(true);
  StepFrames();
  EXPECT_FALSE(shop.IsActiveSelf());
  EXPECT_FALSE(settings.IsInteractable());

  // A view that goes takes its routines along: nothing is held off any more, and no step follows.
  const Ref<Node> shopNode = &shop;
  shop.SetParent(*Scene::Active()->Root());
  script->Dispose();
  StepFrames();
  shopNode->SetActive(true);
  Signals->SendEmpty<DoorOpenedSignal>();
  StepFrames(2);
  EXPECT_TRUE(shopNode->IsActiveSelf());
  EXPECT_THAT(script->Steps, IsEmpty());
}

TEST_F(TutorialScript, AClickWithinTheDelayShowsNoHand) {
  const auto script = Start();
  stories->Window->Close();
  StepFor(0.6s);
  player.Tap("door");
  StepFor(3s);
  EXPECT_FALSE(HandIsShown());
  EXPECT_THAT(script->Steps, ElementsAre("greeted", "door tapped"));
}

TEST_F(TutorialScript, ASignalSentBeforeTheWaitBeganDoesNotEndIt) {
  const auto script = Start();
  stories->Window->Close();
  StepFor(0.6s);
  Signals->SendEmpty<DoorOpenedSignal>();
  player.Tap("door");
  StepFrames(2);
  EXPECT_THAT(script->Steps, ElementsAre("greeted", "door tapped"));
}

}  // namespace
}  // namespace Testing
