/*
 * Shows small QML templates on a stage without a real game, and checks how nodes, views and scenes
 * behave there: wiring, layout, layers, walks of the item tree, and the life of a scene from
 * preparing to unloading. Most tests give the template's text to `Show`; the scene tests write
 * files into the data folder and prepare scenes from them. Views and greeters append to the shared
 * `trace`, which the `Nodes` fixture clears, so one comparison checks both which hooks ran and in
 * what order. Destruction and layout take effect as frames are stepped or a layout is forced, so
 * the checks follow that.
 */
#include <QPointer>
#include <QQmlEngine>

#include <private/qqmlengine_p.h>

#include "platform/container/Container.h"
#include "platform/qt/ItemTree.h"
#include "platform/scene/Scene.h"
#include "platform/scene/ViewTypes.h"
#include "platform/scene/Wired.h"
#include "platform/storage/Files.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "support/stage/StageTest.h"

namespace Testing {
namespace {

// Global to this file because templates and containers make the objects that write to it, and a
// test has no chance to hand them a recorder. Entries end with a space, which the expected strings
// must include.
std::string trace;

// Compares by distance, so the rounding of floats in turned or scaled places does not fail a test.
MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "which is " << arg.X << ", " << arg.Y;
  return Distance(arg, Vector2{static_cast<float>(x), static_cast<float>(y)}) < 0.01;
}

// One entry of the view's `prizes` list. The template writes the keys in lower case, and an entry
// may leave out its caption.
struct Prize {
  int Amount = 0;
  Ref<Label> Caption;
  DESCRIBE(Prize, (), (Amount, Caption))
};

class PrizeView final : public Component {
 public:
  // Without a default, a missing button is reported as an error when the view is wired.
  Wired<Button> Close{this, "close"};
  // The null default makes this one optional: a template without a note is no fault, and the field
  // tests false.
  Wired<Label> Note{this, "note", nullptr};
  // Stands at 0.2 where the template says nothing of it; a value that is no number is reported.
  Wired<float> ScaleTime{this, "scaleTime", 0.2f};
  WiredList<Prize> Prizes{this, "prizes", {}};

  // Leaves a mark only if the view outlives the delay, which shows whether a task ends with its
  // view.
  Task<> Blink() {
    co_await Delay(1s);
    trace += "blink ";
  }

 private:
  void Awake() override {
    trace += "awake ";
    // The view still awakes when its button could not be wired, as in the test of faulty wiring,
    // and must not reach through the empty field.
    if (!Close) return;
    Close->Clicked.Subscribe(this, [this] {
      // Reads the node's name after destroying it, on purpose: the handler must be able to finish,
      // with the disabling and destroying coming after it.
      GetNode().Destroy();
      trace += GetNode().Name() + "-closes ";
    });
  }
  void OnEnable() override { trace += "enable "; }
  void Start() override { trace += "start "; }
  void OnDisable() override { trace += "disable "; }
  void OnDestroy() override { trace += "destroy "; }
};

// Writes "+name" when its container initializes it and "-name" when it is disposed, so that the
// trace shows both orders.
struct Greeter final : Object, IInitializable, IDisposable {
  explicit Greeter(std::string name) : Name(std::move(name)) {}
  void Initialize() override { trace += "+" + Name + " "; }
  void Dispose() override { trace += "-" + Name + " "; }
  std::string Name;
};

class GreeterInstaller final : public SceneInstaller {
 public:
  void InstallBindings(Container& container) override { container.Bind<Greeter>("own"); }
  // Filled from the scene's container, which tells which of several bindings of the same type an
  // injection gets.
  Inject<Greeter> Injected;
};

struct Nodes : StageTest {
  Nodes() {
    trace.clear();
    // Templates name their views by string, so the types must be registered before a template that
    // uses them is shown.
    ViewTypes::Register<PrizeView, GreeterInstaller>();
  }
};

TEST_F(Nodes, AViewIsWiredAndMayDestroyItselfInItsOwnHandler) {
  const Ref<PrizeView> view = Show(R"(ScreenCanvas {
    objectName: "prize"
    View { type: "PrizeView"; property var prizes: [{amount: 5, caption: first}, {amount: 7}] }
    Heading { id: first; text: "First" }
    SlabButton { id: close; objectName: "close"; anchors.centerIn: parent }
  })")
                                  ->GetComponent<PrizeView>();
  // An assertion, since the lines below index into the list.
  ASSERT_EQ(view->Prizes->size(), 2u);
  EXPECT_EQ(view->Prizes->at(0).Caption->Text(), "First");
  EXPECT_EQ(view->Prizes->at(1).Amount, 7);
  EXPECT_FALSE(view->Note);
  EXPECT_EQ(*view->ScaleTime, 0.2f);

  view->Blink();
  // The tap comes before the second that `Blink` waits for is over, and destroys the view while
  // the task is still pending.
  player.Tap("prize/close");
  StepFor(2s);

  EXPECT_FALSE(view);
  // The step of two seconds outlasts that delay, yet no "blink" is here: the task ended with its
  // view. "prize-closes" comes before "disable", as the handler finished first.
  EXPECT_EQ(trace, "awake enable start prize-closes disable destroy ");
}

TEST_F(Nodes, FaultyWiringIsReported) {
  Show(R"(Item { View { type: "PrizeView"; property string scaleTime: "soon" } })");
  ExpectError("Cannot wire close of PrizeView in Shown1.qml: it is missing");
  ExpectError("\"soon\" is no number");
  // An unknown view type throws out of `Show`, while the two faults above are reported and leave
  // the template shown.
  EXPECT_THROW(Show(R"(Item { View { type: "NoSuchView" } })"), WiringError);
}

TEST_F(Nodes, WhatATemplateWarnsOfIsAnError) {
  Show(R"(Item { width: nowhere.width })");
  ExpectError("nowhere is not defined");
  Show(R"(Item { Component.onCompleted: console.warn("a warning of its own") })");
  ExpectError("a warning of its own");
  // Each side depends on the other and the height adds one, so the two can never agree.
  Show(R"(Item { width: height; height: width + 1 })");
  ExpectError("Binding loop");
}

TEST_F(Nodes, HaveYUpAndFollowTheirAnchorsWhenTheWindowChanges) {
  const Ref<Node> canvas =
      Show(R"(ScreenCanvas { Item { objectName: "box"; anchors.right: parent.right; width: 200; height: 100 } })");
  const Ref<Node> box = canvas->Find("box");
  // The canvas is 1920 by 1080 with its origin in the middle. The box touches the right and top
  // edges, so its middle is at 960 - 100 = 860 and 540 - 50 = 490.
  EXPECT_THAT(box->LocalPosition(), IsAt(860, 490));

  // Stretches the box along the top edge. Its size delta is then added to the width of the canvas,
  // while its height is the delta alone.
  box->SetAnchors({0, 1}, {1, 1});
  box->SetPivot({0.5f, 1});
  box->SetSizeDelta({-120, 90});
  box->SetAnchoredPosition({0, -30});
  stage.Resize(2560, 1080);
  StepFrames(2);

  // The width is 2560 - 120 = 2440, which leaves 60 on either side.
  EXPECT_THAT(box->Size(), IsAt(2440, 90));
  // The top lies 30 below 1080, at 1050, and the bottom 90 lower, at 960.
  EXPECT_THAT(box->ScreenRect().Min, IsAt(60, 960));
  // The pivot is the middle of the top edge, 1050 - 540 = 510 pixels above the centre, at 108
  // pixels to a unit.
  EXPECT_THAT(box->Position(), IsAt(0, 510 / 108.0));
}

// As a label does when its text grows: a node that code has placed and turned grows around its pivot, which the
// template set.
TEST_F(Nodes, APlacedNodeThatChangesItsSizeGrowsAroundItsPivot) {
  const Ref<Node> canvas = Show(
      R"(ScreenCanvas { Item { objectName: "tag"; property point pivot: Qt.point(1, 0); width: 200; height: 100 } })");
  const Ref<Node> tag = canvas->Find("tag");
  tag->SetAnchoredPosition({100, 50});
  tag->SetRotation(90);
  const Vector2 pivot = tag->ScreenPosition();
  // Screen pixels to one local unit, taken as a length so that the turn does not matter.
  const float pixels = (tag->LocalToScreen({0, 100}) - pivot).Length() / 100;

  // Set on the Qt item, past the node's own setters, as a change of size from within the template
  // would be.
  tag->Item().setWidth(400);
  tag->Item().setHeight(150);

  EXPECT_THAT(tag->ScreenPosition(), IsAt(pivot.X, pivot.Y));
  EXPECT_THAT(tag->AnchoredPosition(), IsAt(100, 50));
  // Its lower left corner, turned about the pivot, lies straight below it.
  EXPECT_THAT(tag->LocalToScreen({-400, 0}) - pivot, IsAt(0, -400 * pixels));
}

// As a filter over a list does: entries go out of a row and come back. Once code has placed them, a row that
// changes its width as one goes still puts the others side by side from its start.
TEST_F(Nodes, ARowKeepsPlacingWhatCodeHasMovedIntoIt) {
  const Ref<Node> canvas = Show(R"(ScreenCanvas {
    Item { objectName: "aside" }
    Row {
      objectName: "row"
      spacing: 10
      Item { objectName: "a"; width: 100; height: 50 }
      Item { objectName: "b"; width: 100; height: 50 }
      Item { objectName: "c"; width: 100; height: 50 }
    }
  })");
  const Ref<Node> row = canvas->Find("row");
  const Ref<Node> aside = canvas->Find("aside");
  std::vector<Ref<Node>> boxes{canvas->Find("a"), canvas->Find("b"), canvas->Find("c")};
  for (const Ref<Node>& box : boxes) {
    // Out and back again, each box in turn: it rejoins at the end, so the order a, b, c is kept.
    box->SetParent(*aside);
    box->SetParent(*row);
  }
  Node::ForceLayout();
  // Two widths of 100 and two gaps of 10 lie before the third box.
  ASSERT_EQ(boxes[2]->Item().x(), 220);

  boxes[0]->SetParent(*aside);
  Node::ForceLayout();
  // Two boxes and one gap remain.
  EXPECT_EQ(row->Size().X, 210);
  EXPECT_EQ(boxes[1]->Item().x(), 0);
  EXPECT_EQ(boxes[2]->Item().x(), 110);

  boxes[0]->SetParent(*row);
  // The box rejoined behind the others, so it has to be moved to the front again.
  boxes[0]->SetSiblingIndex(0);
  Node::ForceLayout();
  EXPECT_EQ(boxes[0]->Item().x(), 0);
  EXPECT_EQ(boxes[1]->Item().x(), 110);
  EXPECT_EQ(boxes[2]->Item().x(), 220);
}

TEST_F(Nodes, KeepTheirPlaceOnScreenWhenReparentedWithIt) {
  const Ref<Node> canvas = Show("ScreenCanvas {}");
  const Ref<Node> turned = Node::Create("turned", canvas);
  turned->SetLocalPosition({300, 0});
  turned->SetRotation(90);
  turned->SetScale({2, 2});
  const Ref<Node> ball = Node::Create("ball", canvas);
  ball->SetLocalPosition({300, 100});

  ball->SetParent(*turned, Node::Keep::WorldPosition);

  // Seen from the turned node, the ball is 100 straight up. Undoing the turn of 90 degrees makes
  // that 100 to the right, and undoing the scale of 2 makes it 50. The ball's own scale and
  // rotation become the inverses, 0.5 and -90, so that it looks the same on screen.
  EXPECT_THAT(ball->LocalPosition(), IsAt(50, 0));
  EXPECT_THAT(ball->Scale(), IsAt(0.5, 0.5));
  EXPECT_NEAR(ball->Rotation(), -90, 0.01);
}

TEST_F(Nodes, ASortedNodeRisesAboveABlockerButStaysWithItsParent) {
  const Ref<Node> canvas = Show(R"(ScreenCanvas {
    Row {
      objectName: "row"; x: 100; y: 100
      SlabButton { objectName: "first" }
      SlabButton { objectName: "lifted"; Sorted { layer: "PopUp"; order: 1 } }
      SlabButton { objectName: "last" }
    }
    Item { anchors.fill: parent; objectName: "dimmer"; Sorted { layer: "PopUp"; order: -1 } TapBlocker {} }
  })");
  const Ref<Node> lifted = player.Find("row/lifted");
  int clicks = 0;
  lifted->GetComponent<Button>()->Clicked.Subscribe(lifted.Get(), [&] { ++clicks; });

  // The dimmer's order of -1 still puts it above the buttons that are not sorted, so the tap is
  // refused with the name of what covers the button. The lifted one, at order 1, can be tapped.
  EXPECT_THAT([&] { player.Tap("first", 0s); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("covered by dimmer")));
  // Though drawn in another layer, the node keeps its index and its place among the row's
  // children, so the row must lay it out last.
  lifted->SetAsLastSibling();
  player.Tap("lifted");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(lifted->SiblingIndex(), 2);
  EXPECT_GT(lifted->ScreenPosition().X, player.Find("last")->ScreenPosition().X);

  lifted->Parent()->SetActive(false);
  // Its own switch is untouched; it is inactive through its parent, even though it is drawn
  // elsewhere.
  EXPECT_TRUE(lifted->IsActiveSelf());
  EXPECT_FALSE(lifted->IsActiveInHierarchy());
  canvas->Destroy();
  StepFrames();
  EXPECT_FALSE(lifted);
}

TEST_F(Nodes, TheTreeKeepsALiftedNodeInItsPlaceAndAWalkOfItStopsAtTheFirstFind) {
  Show(R"(ScreenCanvas {
    Item {
      objectName: "row"
      Item { objectName: "first"; Item { objectName: "inner" } }
      Item { objectName: "lifted"; Sorted { layer: "PopUp"; order: 1 } Item { objectName: "below" } }
      Item { objectName: "last" }
    }
  })");
  QQuickItem& row = player.Find("row")->Item();
  // Leaves out items without a name, so that the comparisons hold just what the template names.
  const auto named = [](const QList<QQuickItem*>& items) {
    std::vector<std::string> names;
    for (const QQuickItem* item : items) {
      if (!item->objectName().isEmpty()) names.push_back(item->objectName().toStdString());
    }
    return names;
  };
  // Parents come before their children, and the lifted item stands between its siblings with its
  // own child after it.
  EXPECT_THAT(named(Subtree(row)), testing::ElementsAre("row", "first", "inner", "lifted", "below", "last"));

  QList<QQuickItem*> visited;
  EXPECT_TRUE(AnyInSubtree(row, [&](QQuickItem& item) {
    visited.append(&item);
    return item.objectName() == "below";
  }));
  // The walk ends at the item for which the function returns true, so "last" is not visited.
  EXPECT_THAT(named(visited), testing::ElementsAre("row", "first", "inner", "lifted", "below"));
  EXPECT_FALSE(AnyInSubtree(row, [](const QQuickItem&) { return false; }));
}

/// A row of items whose middle one lies hidden and lifts one of its own into another layer; a name stands twice in the
/// shown ones and once more under the hidden one, and the last item holds one named as the row.
constexpr const char* RowWithAHiddenLift = R"(ScreenCanvas {
    Item {
      objectName: "row"
      Item { objectName: "twin"; Item { objectName: "inner" } }
      Item {
        objectName: "hidden"
        visible: false
        Item { objectName: "under" }
        Item { objectName: "lifted"; Sorted { layer: "PopUp"; order: 1 } Item { objectName: "twin" } }
      }
      Item { objectName: "twin"; Item { objectName: "row" } }
    }
  })";

TEST_F(Nodes, AWalkOfTheShownItemsGoesBelowNoHiddenOneEvenToWhatItLifted) {
  Show(RowWithAHiddenLift);
  QQuickItem& row = player.Find("row")->Item();
  const auto shown = [&] {
    std::vector<std::string> names;
    AnyShownInSubtree(row, [&](const QQuickItem& item) {
      names.push_back(item.objectName().toStdString());
      return false;
    });
    return names;
  };
  // Neither "under" nor "lifted" appears: what was lifted into another layer is still hidden with
  // the parent it came from.
  EXPECT_THAT(shown(), testing::ElementsAre("row", "twin", "inner", "twin", "row"));

  QQuickItem* hidden = nullptr;
  // Assigns each visited item before testing its name, so the pointer is left at the item where
  // the walk stopped.
  AnyInSubtree(row, [&](QQuickItem& item) { return (hidden = &item)->objectName() == "hidden"; });
  hidden->setVisible(true);
  EXPECT_THAT(shown(),
              testing::ElementsAre("row", "twin", "inner", "hidden", "under", "lifted", "twin", "twin", "row"));
  // The item that the walk starts from is tested too.
  row.setVisible(false);
  EXPECT_THAT(shown(), testing::IsEmpty());
}

TEST_F(Nodes, ANamedShownItemIsFoundWhereTheWalkOfTheShownOnesMeetsItFirst) {
  Show(RowWithAHiddenLift);
  QQuickItem& row = player.Find("row")->Item();
  // The slow but plain answer to compare with: walks the shown items and takes the match after
  // `skipped` others. The starting item does not count, and the countdown runs only for items of
  // the right name, as the conditions before it cut the test short.
  const auto walked = [&](const QString& name, int skipped) {
    QQuickItem* found = nullptr;
    AnyShownInSubtree(row, [&](QQuickItem& item) {
      if (&item == &row || item.objectName() != name || skipped-- > 0) return false;
      return (found = &item) != nullptr;
    });
    return found;
  };
  const auto checkAll = [&](const char* when) {
    for (const char* name : {"row", "twin", "inner", "hidden", "under", "lifted", "missing"}) {
      // The name "twin" is shown twice while one item is hidden, so skipping two must find nothing
      // then, and the last twin once all are shown.
      for (int skipped = 0; skipped < 3; ++skipped) {
        int left = skipped;
        // The predicate turns down the first `skipped` candidates, so the search must go on past a
        // refusal. `left` is fresh for each round.
        const QQuickItem* found = FirstShownNamed(row, name, [&](QQuickItem&) { return left-- == 0; });
        EXPECT_EQ(found, walked(name, skipped)) << when << ": " << name << " after skipping " << skipped;
      }
    }
  };
  checkAll("one hidden");
  // The starting item is itself named "row", but the one found is its namesake inside the last
  // twin.
  EXPECT_EQ(FirstShownNamed(row, "row", [](QQuickItem&) { return true; })->parentItem()->objectName(), "twin");
  EXPECT_EQ(FirstShownNamed(row, "under", [](QQuickItem&) { return true; }), nullptr);

  QQuickItem* hidden = nullptr;
  AnyInSubtree(row, [&](QQuickItem& item) { return (hidden = &item)->objectName() == "hidden"; });
  hidden->setVisible(true);
  checkAll("all shown");
  EXPECT_NE(FirstShownNamed(row, "under", [](QQuickItem&) { return true; }), nullptr);
  row.setVisible(false);
  EXPECT_EQ(FirstShownNamed(row, "twin", [](QQuickItem&) { return true; }), nullptr);
}

TEST_F(Nodes, AScenesInstallersRunOnActivationBetweenTheExtraBindings) {
  Files::Write(data / "Room.qml", "import Plumtide.Kit\nItem { View { type: \"GreeterInstaller\" } }");
  const Ref<Scene> first = Scene::Prepare("Room", Template(data / "Room.qml"));
  const Ref<Scene> second = Scene::Prepare("Room", Template(data / "Room.qml"));
  // Preparing runs no installers, so two scenes can be ready at once.
  EXPECT_EQ(trace, "");

  const auto bind = [&](const char* name) {
    return Callback<void(Container&)>(&stage, [name](Container& container) { container.Bind<Greeter>(name); });
  };
  first->Activate({.Before = bind("early"), .After = bind("late")});
  second->Activate();
  // All three bindings are of one type, and the last one made is injected.
  EXPECT_EQ(first->Root()->GetComponentInChildren<GreeterInstaller>()->Injected->Name, "late");
  // Bound to the life of the greeter it resolves; called after the unload, it must do nothing, so
  // "too late" must not show in the trace.
  const Action lateCallback(first->GetContainer()->Resolve<Greeter>().get(), [] { trace += "too late"; });
  first->Unload();
  StepFrames();
  lateCallback();

  EXPECT_FALSE(first);
  EXPECT_EQ(Scene::Active(), second);
  // The second "+own" is the second scene, activated without extra bindings and still alive. The
  // first scene's greeters are disposed in the reverse of the order they were initialized in.
  EXPECT_EQ(trace, "+early +own +late +own -late -own -early ");
}

TEST_F(Nodes, WhatOnlyTheScriptsOfAGoneSceneStillHeldIsLetGoSoonAfter) {
  // An object that a script made without a parent is the script engine's, and lives until that engine collects it.
  Files::Write(data / "Room.qml", R"(import Plumtide.Kit
    Item {
      property QtObject kept: keeper.createObject(null)
      Component { id: keeper; QtObject {} }
    })");
  const Ref<Scene> room = Scene::Prepare("Room", Template(data / "Room.qml"));
  room->Activate();
  StepFrames();
  ASSERT_EQ(room->Root()->Item().childItems().size(), 1);
  // A `QPointer` turns null when its object is deleted, so it can be read after the object is
  // gone.
  const QPointer<QObject> kept = room->Root()->Item().childItems().front()->property("kept").value<QObject*>();
  ASSERT_NE(kept, nullptr);

  room->Unload();
  // Allows many frames, as the letting go need not fall in the frame of the unload.
  StepFrames(40);
  EXPECT_EQ(kept, nullptr);
}

/// A stage that lets go of what Qt made of its templates, as the game's does.
struct ReleasingStage : testing::Test {
  // The folder and the headless run come before the stage and so outlive it when the members are
  // destroyed in reverse.
  DataFolder data;
  Headless headless;
  Stage stage{{.DrawsFrames = false, .ReleasesTemplates = true}};
};

TEST_F(ReleasingStage, LetsGoOfWhatQtMadeOfAGoneScenesTemplatesAndMakesItAgainWhenTheyComeBack) {
  Files::Write(data / "Lamp.qml", "import Plumtide.Kit\nItem { property int glow: 2 }");
  Files::Write(data / "Room.qml", "import Plumtide.Kit\nItem { Lamp { objectName: \"lamp\" } }");
  Files::Write(data / "Hall.qml", R"(import Plumtide.Kit
    Item {
      property int guests: 1
      property int chairs: guests * 2
    })");
  const Ref<Scene> room = Scene::Prepare("Room", Template(data / "Room.qml"));
  room->Activate();
  const Ref<Scene> hall = Scene::Prepare("Hall", Template(data / "Hall.qml"));
  hall->Activate();
  StepFrames();
  // An item of the scene that stays, so its engine can be asked about the templates of the one
  // that goes.
  QQuickItem& shown = *hall->Root()->Item().childItems().front();
  const auto loaded = [&](const char* file) {
    return QQmlEnginePrivate::get(qmlEngine(&shown))
        ->isTypeLoaded(QUrl::fromLocalFile(QString::fromStdString((data / file).string())));
  };
  // Without this, the checks after the unload would also pass if the files had not been loaded at
  // all.
  ASSERT_TRUE(loaded("Room.qml"));
  ASSERT_TRUE(loaded("Lamp.qml"));

  room->Unload();
  StepFrames(40);
  EXPECT_FALSE(loaded("Room.qml"));
  EXPECT_FALSE(loaded("Lamp.qml"));
  // What the stage shows keeps what Qt made of its template, bindings and all.
  EXPECT_TRUE(loaded("Hall.qml"));
  // Changing the one property must make the binding run again, 4 * 2 = 8, which needs what Qt made
  // of the template to be still there.
  shown.setProperty("guests", 4);
  EXPECT_EQ(shown.property("chairs").toInt(), 8);

  const Ref<Scene> again = Scene::Prepare("Room", Template(data / "Room.qml"));
  again->Activate();
  StepFrames();
  const Ref<Node> lamp = again->Root()->Find("lamp");
  ASSERT_TRUE(lamp);
  // The value comes from Lamp.qml, so the template that the room uses was made again as well.
  EXPECT_EQ(lamp->Item().property("glow").toInt(), 2);
}

}  // namespace
}  // namespace Testing
