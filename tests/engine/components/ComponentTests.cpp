/*
 * Builds small QML trees around the engine's view components and drives them by taps, drags and
 * stepped time. The fixture registers the views and points the project scene at the shared
 * services before a test shows anything. Animation callbacks, swipes and clicks append to one list
 * of numbers, so an expectation on it checks both which events came and their order.
 */
#include <set>

#include "engine/EngineViews.h"
#include "engine/animation/AnimatorComponent.h"
#include "engine/animation/TweenAnimationComponent.h"
#include "engine/audiosignals/AudioSignals.h"
#include "engine/buttons/ButtonTextMaterialChanger.h"
#include "engine/views/ClickableObject.h"
#include "engine/views/ScrollSelectionView.h"
#include "platform/device/Clipboard.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Image.h"
#include "support/Buses.h"
#include "support/stage/StageTest.h"

namespace Testing {
namespace {

using namespace Plumtide::Engine;
using namespace Plumtide::Engine::Components;
using namespace Plumtide::Engine::Components::UI;
using namespace Plumtide::Engine::Components::UI::Buttons;
using testing::ElementsAre;

class Components : public StageTest, protected Buses {
 protected:
  Components() {
    RegisterEngineViews();
    Scene::Project()->SetContainer(Services);
  }

  void Listen(IAnimation& animation, std::initializer_list<int> ids) {
    // Each callback captures its own id by value, because the loop is over long before the
    // animation reports anything.
    for (const int id : ids) animation.AddAction({&stage, [this, id] { fired.push_back(id); }}, id);
  }

  std::vector<int> fired;
};

TEST_F(Components, TheKitsButtonsSoundOncePerTapWhileTheyAreInteractable) {
  const auto& taps = Record<Audio::Signals::ButtonTapped>();
  const auto& releases = Record<Audio::Signals::ButtonReleased>();
  const Ref<Node> button = Show(R"(SlabButton { objectName: "go" })");
  // Switching the button off and on must not attach its sound a second time; one tap still has to
  // count as one.
  button->SetActive(false);
  button->SetActive(true);
  player.Tap("go");
  button->GetComponent<Button>()->SetInteractable(false);
  // Tapped by position after it was made not interactable, so neither count may go beyond 1.
  player.TapAt(button->ScreenPosition());
  EXPECT_EQ(taps.size(), 1);
  EXPECT_EQ(releases.size(), 1);
}

TEST_F(Components, AButtonCopiesItsTextAndChangesItsLook) {
  const Ref<Node> button = Show(R"(Button { objectName: "copy"; width: 200; height: 100
    BodyText { id: text; text: "4711" }
    Icon { id: icon; name: "coin" }
    View { type: "ButtonWithCopyText" }
    View { type: "ButtonTextMaterialChanger"
      property var buttonTexts: [text]
      property var overridingDisabledFontMaterial: ({face: "#0000FF", outline: Theme.white})
      property var coloredGraphics: [{graphic: icon, color: "#FF0000"}] } })");
  player.Tap("copy");
  EXPECT_EQ(Clipboard::Text(), "4711");

  const auto label = button->GetComponentInChildren<Label>();
  const auto icon = button->GetComponentInChildren<Image>();
  const FontMaterial before = label->GetMaterial();
  // The empty argument leaves the choice to the overriding material in the tree, whose face
  // #0000FF becomes (0, 0, 1). The listed icon takes its red at the same time.
  button->GetComponent<ButtonTextMaterialChanger>()->SetDisabledMaterials({});
  EXPECT_EQ(label->GetColor(), (Color{0, 0, 1}));
  EXPECT_EQ(icon->GetColor(), (Color{1, 0, 0}));
  button->GetComponent<ButtonTextMaterialChanger>()->SetEnabledMaterials();
  // Enabling must bring back the whole material, not just the colour, so it is compared with the
  // copy taken beforehand.
  EXPECT_EQ(label->GetMaterial(), before);
  EXPECT_EQ(icon->GetColor(), Color());
}

TEST_F(Components, AnAnimatorStartsOnAClickAndReportsItsFramesAndItsEnd) {
  const Ref<Node> node = Show(R"(Item {
    SlabButton { id: go; objectName: "go" }
    StateAnimator { id: animator; Clip { name: "Idle" } Clip { name: "Show"; trigger: "show"; length: 2 } }
    View { type: "AnimatorKeepStateOnDisable" }
    View { type: "AnimatorComponent"
      property var actions: [{animationTrigger: "OnButtonClick", button: go, triggerValue: "show",
                              lastAnimationClip: "Show", events: [{clip: "Show", frameTime: 30, eventID: 5}]}] } })");
  Listen(*node->GetComponent<AnimatorComponent>(), {5, -1});
  // Three seconds without a click must start nothing.
  StepFor(3s);
  player.Tap("go");
  StepFor(300ms);
  // The clip has run for 0.3 s, which is too early for the event at frame 30; it comes during the
  // next second.
  EXPECT_THAT(fired, ElementsAre());
  StepFor(1s);
  EXPECT_THAT(fired, ElementsAre(5));
  // The clip must go on from where it was: 0.3 + 1 + 1 = 2.3 s passes its length of 2, so -1 is
  // reported. Starting over here would leave it at 1 s with no end.
  node->SetActive(false);
  node->SetActive(true);
  StepFor(1s);
  EXPECT_THAT(fired, ElementsAre(5, -1));
}

TEST_F(Components, ATweenReportsItsCallbacksAndCompletesAsMinusOne) {
  const Ref<Node> node = Show(R"(Item {
    SlabButton { id: pause; objectName: "pause" }
    Tween { property: "opacity"; to: 0.5; duration: 1; delay: 20 }
    View { type: "TweenAnimationComponent"
      property var actions: [
        {animationTrigger: "OnButtonClick", button: pause, tweenCall: "Pause"},
        {animationTrigger: "OnEnable", tweenCall: "Restart", includeDelay: true, changedDelay: 0.5, events: [
          {callbackTrigger: "OnStart", eventID: 1}, {callbackTrigger: "OnPlay", eventID: 2},
          {callbackTrigger: "OnPause", eventID: 3}, {callbackTrigger: "OnComplete", eventID: 9}]}] } })");
  Listen(*node->GetComponent<TweenAnimationComponent>(), {1, 2, 3, 9, -1});
  StepFor(300ms);
  // The action replaces the tween's delay of 20 with 0.5, so nothing is due at 0.3 s, but the
  // tween is running at 0.7 s.
  EXPECT_THAT(fired, ElementsAre());
  StepFor(400ms);
  player.Tap("pause");
  // Resuming reports OnPlay again, which is why 2 appears twice. The end arrives as -1 and not as
  // the 9 given to OnComplete.
  node->GetComponentInChildren<TweenAnimation>()->GetTween().Play();
  StepFor(1s);
  EXPECT_THAT(fired, ElementsAre(1, 2, 3, 2, -1));
}

// A list of ten pages that records which are in use. It hands a page over at once and destroys it
// on return, so the set shows what the carousel holds. The names are single digits, so the set's
// text order is also the numeric order.
struct Pages final : Object, IListController {
  void GetElementAtIndex(int index, Callback<void(Ref<Node>)> callback) override {
    const Ref<Node> page = Node::Create(std::to_string(index));
    page->SetSize({400, 300});
    Alive.insert(page->Name());
    callback(page);
  }
  void ReturnElement(Ref<Node> page) override {
    Alive.erase(page->Name());
    page->Destroy();
  }
  int MaximumElements() const override { return 10; }

  std::set<std::string> Alive;
};

TEST_F(Components, ACarouselSnapsToAnElementAndKeepsOnlyItsNeighbours) {
  const Ref<Node> node = Show(R"(ScrollView { id: scrollView; x: 300; y: 200; width: 400; height: 300
    flickableDirection: Flickable.HorizontalFlick
    Item { height: 300 }
    resources: View { type: "ScrollSelectionView" } })");
  const auto carousel = node->GetComponentInChildren<ScrollSelectionView>();
  const auto pages = Make<Pages>();
  carousel->Initialize(pages);
  // The first page has only one neighbour, so two pages are alive instead of three.
  EXPECT_THAT(pages->Alive, ElementsAre("0", "1"));
  EXPECT_FALSE(carousel->CanSwipeLeft());

  const auto expectCentredOn = [&](int index, std::string_view page) {
    carousel->CenterOn(index);
    StepFor(600ms);
    EXPECT_LT(Distance(player.Find(page)->ScreenPosition(), node->ScreenPosition()), 1) << page;
  };
  // An index past the end is clamped to the last page, 9; at the end of the test, -5 is clamped to
  // 0 in the same way.
  expectCentredOn(100, "9");
  EXPECT_THAT(pages->Alive, ElementsAre("8", "9"));
  EXPECT_FALSE(carousel->CanSwipeRight());
  expectCentredOn(4, "4");
  EXPECT_THAT(pages->Alive, ElementsAre("3", "4", "5"));

  carousel->Swiped.Subscribe(&stage, [this](int direction) { fired.push_back(direction); });
  const Vector2 middle = node->ScreenPosition();
  // Dragging the content to the left reports 1, towards higher pages; dragging it to the right
  // reports -1.
  player.Drag(middle, middle - Vector2{150, 0});
  expectCentredOn(5, "5");
  player.Drag(middle, middle + Vector2{150, 0});
  EXPECT_THAT(fired, ElementsAre(1, -1));
  expectCentredOn(-5, "0");
}

TEST_F(Components, AColliderIsClickedOnlyByAPressThatBeganOnIt) {
  const Ref<Node> world = Show(R"(World {
    Collider { objectName: "box"; width: 200; height: 200; View { type: "ClickableObject" } } })");
  world->GetComponentInChildren<ClickableObject>()->ObjectClicked.Subscribe(&stage, [this] { fired.push_back(0); });
  StepFrames();
  const Vector2 box = player.Find("box")->ScreenPosition();
  // The box is 200 wide, so a start 300 from its centre lies outside. Releasing over the box must
  // not count as a click.
  player.Drag(box + Vector2{300, 0}, box);
  EXPECT_THAT(fired, ElementsAre());
  player.TapAt(box);
  EXPECT_THAT(fired, ElementsAre(0));
}

}  // namespace
}  // namespace Testing
