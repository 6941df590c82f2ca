// How a script of the tutorial is written and tested: a small stage that greets the player, points at a door until
// it is tapped, and waits for it to open, while it keeps the shop out of sight and the settings locked.

#include "clubhouse/npc/INpcDialogService.h"
#include "platform/scene/ViewTypes.h"
#include "platform/widgets/Button.h"
#include "support/scene/SceneTest.h"
#include "tutorial/framework/FtueControllerPresenter.h"
#include "tutorial/stage/FtueFactory.h"
#include "ui/highlight/HandPointerComponent.h"

namespace Testing {
namespace {

using namespace Plumtide::Scenes::FTUE;
using testing::ElementsAre;
using testing::IsEmpty;

struct DoorOpenedSignal : Signal {
  DESCRIBE_BASES(DoorOpenedSignal, Signal)
};

class GreetingModel final : public FtueControllerModel {};

class GreetingView final : public FtueControllerView<GreetingModel> {
 public:
  Button& Door() const { return *_door; }
  Node& Shop() const { return *_shop; }
  Button& Settings() const { return *_settings; }

 private:
  Wired<Button> _door{this, "door"};
  Wired<Node> _shop{this, "shop"};
  Wired<Button> _settings{this, "settings"};
};

class GreetingPresenter final : public FtueControllerPresenter<GreetingView, GreetingModel> {
 public:
  using FtueControllerPresenter::FtueControllerPresenter;

  std::vector<std::string> Steps;

 private:
  std::string AnalyticsCategory() const override { return "Greeting"; }
  Ref<Node> HandParent() const override { return &View->GetNode(); }

  Routine HideUnUsedUi() override {
    StartRoutine(KeepSceneObjectInactive(&View->Shop()));
    StartRoutine(KeepButtonNotInteractable(&View->Settings()));
    co_return;
  }

  Routine PlaySequence() override {
    co_await TriggerDialog("Greeting_1", 0.5s);
    Steps.emplace_back("greeted");
    co_await PointAtButtonAndWaitForClick(2s, &View->Door().GetNode(), View->Door().Clicked, WindowLayer::Screen, 300);
    Steps.emplace_back("door tapped");
    co_await WaitForSignal<DoorOpenedSignal>();
    Steps.emplace_back("door open");
  }
};

struct StoryWindow final : Object, IWindowController {
  WindowLayer Layer() const override { return WindowLayer::PopUp; }
  WindowState State() const override { return IsClosed ? WindowState::Close : WindowState::Open; }
  void Close() override {
    IsClosed = true;
    OnCloseEvent.Raise(this);
  }
  void Dispose() override {}
  bool IsClosed = false;
};

struct Stories final : Plumtide::Scenes::Generic::INpcDialogService {
  DESCRIBE_BASES(Stories, INpcDialogService)
  std::shared_ptr<IWindowController> ShowStory(const std::string& key) override {
    Told.push_back(key);
    return Window = Make<StoryWindow>();
  }
  std::vector<std::string> Told;
  std::shared_ptr<StoryWindow> Window;
};

class TutorialScript : public SceneTest {
 protected:
  TutorialScript() {
    ViewTypes::Register<GreetingView, HandPointerComponent>();
    Services->Bind<FtueFactory>();
    EnterScene([this](Container& scene) { scene.BindInstance(stories); });
  }

  /// The script is made and started as its owner would: with its view and model, injected from the scene.
  std::shared_ptr<GreetingPresenter> Start() {
    const Ref<Node> node = Show(R"(
      Item {
        anchors.fill: parent
        View { type: "GreetingView" }
        SlabButton { id: door; objectName: "door"; x: 900; y: 300; width: 200; height: 120; text: "Door" }
        Item { id: shop; objectName: "shop" }
        SlabButton { id: settings; objectName: "settings"; width: 120; height: 80; text: "Settings" }
      })");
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
