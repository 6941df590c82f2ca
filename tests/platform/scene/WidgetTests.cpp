#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGTextureMaterial>
#include <cmath>
#include <random>
#include <ranges>
#include <set>
#include <thread>

#include <private/qquickitem_p.h>

#include "platform/animation/Animator.h"
#include "platform/animation/TweenAnimation.h"
#include "platform/animation/WiredAnimator.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/effects/Renderer.h"
#include "platform/host/Screen.h"
#include "platform/input/Input.h"
#include "platform/qt/ImageNode.h"
#include "platform/scene/Scene.h"
#include "platform/scene/ViewTypes.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/FilePicker.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Pager.h"
#include "platform/widgets/PictureItem.h"
#include "platform/widgets/RichText.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/StillItem.h"
#include "platform/widgets/Toggle.h"
#include "platform/world/Camera.h"
#include "platform/world/Collider.h"
#include "platform/world/WorldItem.h"
#include "support/stage/StageTest.h"

namespace Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using testing::UnorderedElementsAre;

struct Widgets : StageTest {
  template <class T>
  Ref<T> The(std::string_view path) {
    return player.WaitFor(path)->GetComponent<T>();
  }
  Vector2 Middle(std::string_view path) { return player.WaitFor(path)->ScreenRect().Center(); }
  Action Note(std::string text) {
    return {&stage, [=, this] { trace += text + ' '; }};
  }
  /// Gives each named picture a sprite of plain red.
  void PaintRed(std::initializer_list<const char*> names) {
    QImage solid(8, 8, QImage::Format_ARGB32_Premultiplied);
    solid.fill(Qt::red);
    for (const char* name : names) player.Find(name)->GetComponent<Image>()->SetSprite(Sprite(solid));
  }

  std::string trace;
};

/// An item that counts what Qt asks of it: whether a point lies on it, as Qt asks each item while it looks for those
/// that want a move of the mouse, and the moves that reach it, held or not.
class Watching final : public QQuickItem {
 public:
  Watching(QQuickItem& parent, QPointF at) {
    setParentItem(&parent);
    setPosition(at);
    setSize({200, 200});
  }
  bool contains(const QPointF& point) const override {
    ++asked;
    return QQuickItem::contains(point);
  }

  mutable int asked = 0;
  int moves = 0;
  int hovers = 0;

 private:
  void mousePressEvent(QMouseEvent* event) override { event->accept(); }
  void mouseMoveEvent(QMouseEvent*) override { ++moves; }
  void mouseReleaseEvent(QMouseEvent*) override {}
  void hoverMoveEvent(QHoverEvent*) override { ++hovers; }
};

struct Pointer : Widgets {
  void Send(QEvent::Type type, QPointF at, Qt::MouseButtons held = Qt::NoButton) {
    QMouseEvent event(type, at, at, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
    QGuiApplication::sendEvent(&window, &event);
  }
  /// Moves the mouse along a row, ten units a move.
  void Sweep(qreal fromX, qreal toX, qreal y, Qt::MouseButtons held = Qt::NoButton) {
    for (qreal x = fromX; fromX <= toX ? x <= toX : x >= toX; x += fromX <= toX ? 10 : -10) {
      Send(QEvent::MouseMove, {x, y}, held);
    }
  }

  QQuickWindow& window = Stage::Current().Window();
};

/// The map's drag is a move of the mouse that no item holds: the game follows it, and Qt is not asked to look for an
/// item that wants it, even where items show the arrow as their cursor. An item that holds the press since it was
/// pressed gets each move, and one that follows the pointer gets the moves without a press.
TEST_F(Pointer, AMoveOfTheMouseReachesTheItemsThatWantItAndNoSearchWhereNoneDoes) {
  Watching plain(*window.contentItem(), {100, 100});
  Watching arrow(*window.contentItem(), {150, 250});
  arrow.setCursor(Qt::ArrowCursor);
  Send(QEvent::MouseButtonPress, {150, 150}, Qt::LeftButton);
  ASSERT_EQ(Input::Fingers().size(), 1u);
  const Vector2 pressed = Input::Fingers().front().ScreenPosition;
  plain.asked = arrow.asked = 0;
  Sweep(160, 250, 150, Qt::LeftButton);
  EXPECT_EQ(plain.asked + arrow.asked, 0) << "Qt looked for the items under a drag that no item holds";
  ASSERT_EQ(Input::Fingers().size(), 1u);
  EXPECT_NE(Input::Fingers().front().ScreenPosition, pressed) << "the game does not follow the drag";
  Send(QEvent::MouseButtonRelease, {250, 150});
  plain.asked = arrow.asked = 0;
  Sweep(250, 150, 260);
  EXPECT_EQ(plain.asked + arrow.asked, 0) << "Qt looked for the items under a mouse that no item follows";

  Watching holding(*window.contentItem(), {400, 100});
  holding.setAcceptedMouseButtons(Qt::LeftButton);
  Send(QEvent::MouseButtonPress, {450, 150}, Qt::LeftButton);
  Sweep(460, 500, 150, Qt::LeftButton);
  Send(QEvent::MouseButtonRelease, {500, 150});
  EXPECT_EQ(holding.moves, 5) << "the moves of a press that an item holds";

  Watching hovering(*window.contentItem(), {700, 100});
  hovering.setAcceptHoverEvents(true);
  Sweep(710, 750, 150);
  EXPECT_GE(hovering.hovers, 4) << "the moves over an item that follows the mouse";
  EXPECT_GT(plain.asked, 0) << "while one does, Qt looks for it as before";
}

/// Over a field to type into the pointer shows the text cursor, and the arrow again beside it, also where a field
/// comes into view or goes out of it while the mouse stands still.
TEST_F(Pointer, TheCursorChangesOverAnItemThatShowsAnotherAsItDidWhereQtLookedOnEveryMove) {
  Watching below(*window.contentItem(), {100, 100});
  below.setCursor(Qt::ArrowCursor);
  Watching field(below, {20, 20});
  field.setSize({50, 50});
  field.setCursor(Qt::IBeamCursor);
  Watching covered(*window.contentItem(), {400, 100});
  covered.setCursor(Qt::IBeamCursor);
  covered.setVisible(false);
  Watching cover(*window.contentItem(), {400, 100});
  cover.setCursor(Qt::ArrowCursor);
  const auto shown = [&] { return window.cursor().shape(); };

  Sweep(200, 140, 140);
  EXPECT_EQ(shown(), Qt::IBeamCursor);
  Sweep(180, 250, 200);
  EXPECT_EQ(shown(), Qt::ArrowCursor);
  Send(QEvent::MouseButtonPress, {260, 140}, Qt::LeftButton);
  Sweep(250, 150, 140, Qt::LeftButton);
  EXPECT_EQ(shown(), Qt::IBeamCursor) << "a drag that nobody holds, onto the field";
  Send(QEvent::MouseButtonRelease, {150, 140});
  field.setVisible(false);
  Sweep(150, 160, 140);
  EXPECT_EQ(shown(), Qt::ArrowCursor) << "the field went out of view";
  below.asked = 0;
  Sweep(120, 300, 120);
  EXPECT_EQ(below.asked, 0) << "with every cursor the arrow, Qt is not asked again";
  field.setVisible(true);
  Sweep(150, 160, 140);
  EXPECT_EQ(shown(), Qt::IBeamCursor) << "the field came into view";

  covered.setVisible(true);
  Sweep(410, 450, 120);
  EXPECT_EQ(shown(), Qt::ArrowCursor) << "the arrow in front of a field hides its cursor";
}

TEST_F(Widgets, TheGalleryWorksByTouch) {
  Scene::Prepare("Gallery")->Activate();
  The<Button>("play")->Clicked.Subscribe(&stage, Note("play"));
  The<Button>("locked")->Clicked.Subscribe(&stage, Note("locked"));
  The<InputField>("name")->ValueChanged.Subscribe(&stage, Note("typed"));

  player.Tap("play");
  player.TapAt(Middle("locked"));
  player.Drag(Middle("play"), Middle("locked"));
  player.Type("name", "Ilvara");
  StepFor(1s);
  player.Screenshot("kit");
  stage.Resize(1024, 768);
  player.Screenshot("kit-4x3");

  EXPECT_EQ(trace, "play typed ");
  EXPECT_EQ(The<InputField>("name")->Text(), "Ilvara");
}

// Qt blinks a field's caret on a timer of its own, which a stepped clock does not drive: a capture must not show it or
// not by how long the machine took to get there.
TEST_F(Widgets, ACaptureShowsAFocusedFieldsCaretAlikeHoweverLongTheWallClockRan) {
  Scene::Prepare("Gallery")->Activate();
  player.Type("name", "Ilvara");
  StepFor(1s);
  const QImage first = Screen::Capture().Render(QSize(1280, 720));
  // Three of Qt's blinks at least, on the wall clock, while no frame is stepped.
  for (const QDeadlineTimer end(1500); !end.hasExpired();) {
    std::this_thread::sleep_for(50ms);
    QCoreApplication::processEvents();
    ASSERT_EQ(Screen::Capture().Render(QSize(1280, 720)), first) << end.remainingTime() << " ms before the end";
  }
}

/// Qt's own file dialogs that the window holds, open or answered.
int QtFileDialogs() {
  return static_cast<int>(std::ranges::count_if(Stage::Current().Window().children(),
                                                [](const QObject* child) { return child->inherits("QQuickPopup"); }));
}

TEST_F(Widgets, QtsFileDialogCoversTheGameUntilItIsAnsweredAndThenGoes) {
  Scene::Prepare("Gallery")->Activate();
  Show(R"(Item {
    anchors.fill: parent
    SlabButton { objectName: "under"; text: "Under"; anchors.centerIn: parent; width: 270 }
    SlabButton { objectName: "beside"; text: "Beside"; x: 20; y: 20; width: 200 }
  })");
  The<Button>("under")->Clicked.Subscribe(&stage, Note("under"));
  The<Button>("beside")->Clicked.Subscribe(&stage, Note("beside"));

  for (const bool byTheBackKey : {false, true}) {
    const Task<std::optional<Path>> choice = FilePicker::PickImage("Your picture");
    StepFor(500ms);
    EXPECT_EQ(QtFileDialogs(), 1);
    // On the dialog, over the middle of the game.
    player.TapAt(Middle("under"));
    StepFor(300ms);
    EXPECT_FALSE(choice.IsCompleted());
    // Beside it, as on the desktop: the tap cancels it, and the game behind does not hear it; nor the back key.
    if (byTheBackKey) {
      player.PressBack();
    } else {
      player.TapAt(Middle("beside"));
    }
    StepFor(300ms);
    EXPECT_EQ(trace, "");
    ASSERT_TRUE(choice.IsCompleted());
    EXPECT_EQ(choice.Result(), std::nullopt);
    EXPECT_EQ(QtFileDialogs(), 0);
  }
  player.Tap("beside");
  player.Tap("under");
  EXPECT_EQ(trace, "beside under ");
}

TEST_F(Widgets, TogglesSlidersListsAndPagersFollowTheFinger) {
  Show(R"(Column {
    ToggleGroup { id: tabs }
    Tab { objectName: "one"; group: tabs; isOn: true }
    Tab { objectName: "two"; group: tabs }
    SlideBar { objectName: "slider"; maxValue: 10; wholeNumbers: true }
    ScrollView { objectName: "list"; width: 400; height: 200; Item { width: 400; height: 1000 } }
    Pager { objectName: "pager"; width: 400; height: 100; Repeater { model: 3; SlabButton { width: 400 } } }
  })");
  player.Tap("two");
  player.Tap("two");
  EXPECT_FALSE(The<Toggle>("one")->IsOn());
  EXPECT_TRUE(The<Toggle>("two")->IsOn());

  player.Drag(Middle("slider"), Middle("slider") + Vector2{500, 0});
  EXPECT_EQ(The<Slider>("slider")->Value(), 10);

  EXPECT_EQ(The<ScrollView>("list")->NormalizedPosition().Y, 1);
  player.Drag(Middle("list"), Middle("list") + Vector2{0, 90});
  EXPECT_LT(The<ScrollView>("list")->NormalizedPosition().Y, 0.95);

  const Ref<Pager> pager = The<Pager>("pager");
  pager->Settled.Subscribe(&stage, Note("settled"));
  pager->Content()->GetComponentInChildren<Button>()->Clicked.Subscribe(&stage, Note("clicked"));
  // Each drag turns one page, however far the previous one went: on, on, and back.
  for (const float along : {-150.0f, -150.0f, 150.0f}) {
    player.Drag(Middle("pager"), Middle("pager") + Vector2{along, 0});
    StepFor(1s);
  }
  pager->SetInteractible(false);
  player.Drag(Middle("pager"), Middle("pager") - Vector2{150, 0});
  EXPECT_EQ(pager->Position(), 1);
  EXPECT_EQ(trace, "settled settled settled ");

  // Moved by code, it follows its pages by itself and stays within them.
  std::vector<int> pages;
  pager->PageChanged.Subscribe(&stage, [&](int page) { pages.push_back(page); });
  pager->SetManualScrolling(true);
  for (const float position : {1.3f, 1.6f, 2.4f, 3.7f, 0.4f, -1.0f}) pager->SetPosition(position);
  EXPECT_EQ(pager->CurrentPage(), 0);
  EXPECT_THAT(pages, ElementsAre(2, 0));
  pager->SetManualScrolling(false);
  StepFor(1s);
  EXPECT_EQ(pager->Position(), 0);
}

TEST_F(Widgets, ALabelFollowsTheLanguageUntilCodeSetsItsText) {
  const auto speak = [&](std::string prefix) {
    Label::Localizer() = {&stage, [prefix](std::string_view key) { return prefix + std::string(key); }};
  };
  speak("en:");
  const Ref<Label> label = Show(R"(Heading { textKey: "hello" })")->GetComponent<Label>();
  speak("de:");
  EXPECT_EQ(label->Text(), "de:hello");
  label->SetText("Orwin");
  speak("en:");
  EXPECT_EQ(label->Text(), "Orwin");
}

// Labels take the size of their text from what was laid out before where they repeat another's text, so each of
// what shapes a text must keep it apart: its letters, their size, boldness and tags, and the width that it wraps in.
TEST_F(Widgets, ALabelTakesTheSizeOfItsOwnTextAndLetters) {
  const Ref<Node> root = Show(R"(Item {
    BodyText { objectName: "plain"; text: "Seven seas and seven shores" }
    BodyText { objectName: "again"; text: "Seven seas and seven shores" }
    BodyText { objectName: "light"; bold: false; text: "Seven seas and seven shores" }
    BodyText { objectName: "small"; size: 17; text: "Seven seas and seven shores" }
    BodyText { objectName: "tagged"; rich: true; text: "Seven seas and <size=50%>seven shores" }
    BodyText { objectName: "narrow"; wrap: true; width: 200; text: "Seven seas and seven shores" }
    BodyText { objectName: "wide"; wrap: true; width: 1000; text: "Seven seas and seven shores" }
    BodyText { objectName: "changed"; text: "Seven seas" }
  })");
  const auto size = [&](std::string_view name) {
    const QQuickItem& item = root->Find(name)->Item();
    return QSizeF(item.implicitWidth(), item.implicitHeight());
  };
  const QSizeF plain = size("plain");
  EXPECT_EQ(size("again"), plain);
  EXPECT_LT(size("light").width(), plain.width());
  EXPECT_LT(size("small").width(), plain.width() * 0.6);
  EXPECT_LT(size("tagged").width(), plain.width());
  EXPECT_GT(size("narrow").height(), plain.height());
  EXPECT_EQ(size("wide").height(), plain.height());

  const Ref<Label> changed = root->Find("changed")->GetComponent<Label>();
  const QSizeF shorter = size("changed");
  changed->SetText("Seven seas and seven shores");
  EXPECT_EQ(size("changed"), plain);
  changed->SetText("Seven seas");
  EXPECT_EQ(size("changed"), shorter);
  EXPECT_LT(shorter.width(), plain.width());
}

TEST_F(Widgets, ALabelLaysOutAFewThousandLettersOfAnEndlessTextAndAnEllipsis) {
  const Ref<Node> root = Show(R"(Item {
    BodyText { objectName: "endless"; wrap: true; width: 400 }
    BodyText { objectName: "cut"; wrap: true; width: 400 }
  })");
  std::string endless;
  while (endless.size() < 100'000) endless += "Seven seas and seven shores. ";
  root->Find("endless")->GetComponent<Label>()->SetText(endless);
  root->Find("cut")->GetComponent<Label>()->SetText(endless.substr(0, 4000) + "\u2026");
  const auto size = [&](std::string_view name) {
    const QQuickItem& item = root->Find(name)->Item();
    return QSizeF(item.implicitWidth(), item.implicitHeight());
  };
  EXPECT_EQ(size("endless"), size("cut"));
  EXPECT_EQ(root->Find("endless")->GetComponent<Label>()->Text(), endless);
}

TEST(RichText, ReadsItsTagsAndNothingElse) {
  std::vector<std::string> runs;
  for (const TextRun& run : ParseRichText("a<color=#f00><b>b<color=blue>c</color>d</b></color><br><size=50%>1 < 2 <x>" +
                                          EscapeRichText("<u></noparse>"))) {
    runs.push_back(
        fmt::format("{}|{}{}{}|{}", run.Text, run.Color, run.Bold ? "b" : "", run.Underline ? "u" : "", run.Scale));
  }
  EXPECT_THAT(runs, ElementsAre("a||1", "b|#f00b|1", "c|blueb|1", "d|#f00b|1", "\n||1", "1 < 2 <x><u></noparse>||0.5"));
}

TEST_F(Widgets, AnAnimatorTakesItsStatesAndRaisesTheirCues) {
  const Ref<Node> box = Show(R"(Item {
    id: box
    StateAnimator {
      id: animator
      parameters: ({Open: false})
      Clip { name: "Closed"; when: !animator.parameters.Open; Track { target: box; property: "opacity"; values: [0] } }
      Clip {
        name: "Opening"; from: ["Closed"]; when: animator.parameters.Open; next: "Idle"
        Track { target: box; property: "opacity"; times: [0, 1]; values: [0, 1]; ease: "Linear" }
        Cue { time: 1; event: "Reached"; value: 7 }
      }
      Clip { name: "Idle"; loops: true; length: 1; Cue { time: 0.5; event: "Reached"; value: 1 } }
      Clip { name: "Wink"; trigger: "wink"; length: 0.5; next: "Idle" }
    }
  })");
  const Ref<Animator> animator = box->GetComponentInChildren<Animator>();
  std::vector<int> cues;
  animator->OnEvent("Reached", {&stage, [&](int value) { cues.push_back(value); }});
  EXPECT_EQ(box->Alpha(), 0);

  animator->SetBool("Open", true);
  animator->SetSpeed(2);
  StepFor(250ms);
  EXPECT_NEAR(box->Alpha(), 0.5, 0.01);
  EXPECT_NEAR(animator->NormalizedTime(), 0.5, 0.01);
  StepFor(1200ms);
  animator->SetTrigger("wink");
  StepFrames();

  EXPECT_THAT(cues, ElementsAre(7, 1, 1));
  EXPECT_EQ(animator->State(), "Wink");
  EXPECT_EQ(animator->ClipLength("Opening"), 1s);
  animator->SetBool("open", true);
  ExpectError("no parameter open");
}

TEST_F(Widgets, AnAnimatorEntersTheStateWhoseConditionHoldsOnceWhatTheConditionReadsHasChanged) {
  const Ref<Node> box = Show(R"(Item {
    Item { id: lamp; objectName: "lamp"; visible: false }
    StateAnimator {
      id: animator
      parameters: ({Open: false})
      Clip { name: "Dark"; when: !lamp.visible && !animator.parameters.Open }
      Clip { name: "Lit"; when: lamp.visible }
      Clip { name: "Open"; when: animator.parameters.Open }
    }
  })");
  const Ref<Animator> animator = box->GetComponentInChildren<Animator>();
  QQuickItem& lamp = *box->Item().findChild<QQuickItem*>("lamp");
  std::vector<std::string> states;
  for (const auto& change :
       std::vector<std::function<void()>>{[] {}, [&] { lamp.setVisible(true); }, [] {}, [&] { lamp.setVisible(false); },
                                          [&] { animator->SetBool("Open", true); }}) {
    change();
    StepFrames(2);
    states.push_back(animator->State());
  }
  EXPECT_THAT(states, ElementsAre("Dark", "Lit", "Lit", "Dark", "Open"));
}

/// An animator that has played its state through to no next one is left out of the frames until it is told something
/// (a condition, a trigger, a state to play, a speed), and then goes on as if it had been stepped all along; one that
/// is inactive is left out too.
TEST_F(Widgets, AnAnimatorAtRestIsLeftOutOfTheFramesUntilItIsToldSomething) {
  const Ref<Node> box = Show(R"(Item {
    id: box
    Item { id: lamp; objectName: "lamp"; visible: false }
    StateAnimator {
      id: animator
      parameters: ({Open: false})
      Clip { name: "Dark"; when: !lamp.visible && !animator.parameters.Open; length: 0.5 }
      Clip { name: "Lit"; when: lamp.visible && !animator.parameters.Open; length: 1 }
      Clip {
        name: "Open"; when: animator.parameters.Open
        Track { target: box; property: "opacity"; times: [0, 1]; values: [0, 1]; ease: "Linear" }
        Cue { time: 1; event: "Opened"; value: 7 }
      }
      Clip { name: "Wink"; trigger: "wink"; length: 0.5 }
    }
  })");
  const Ref<Animator> animator = box->GetComponentInChildren<Animator>();
  QQuickItem& lamp = *box->Item().findChild<QQuickItem*>("lamp");
  std::vector<int> cues;
  animator->OnEvent("Opened", {&stage, [&](int value) { cues.push_back(value); }});
  const std::size_t others = Animator::Stepping() - 1;
  const auto stepped = [&] { return Animator::Stepping() - others; };

  StepFor(250ms);
  EXPECT_EQ(stepped(), 1u) << "while its state plays";
  StepFor(500ms);
  EXPECT_EQ(stepped(), 0u) << "once it has played through";
  StepFor(250ms);
  EXPECT_NEAR(animator->NormalizedTime(), 2, 0.1) << "its time grows while it rests";

  lamp.setVisible(true);
  StepFrames();
  EXPECT_EQ(animator->State(), "Lit");
  EXPECT_EQ(stepped(), 1u);
  StepFor(1100ms);
  EXPECT_EQ(stepped(), 0u);

  animator->SetTrigger("wink");
  StepFrames();
  EXPECT_EQ(animator->State(), "Wink");
  StepFrames();
  EXPECT_EQ(animator->State(), "Lit") << "whose condition holds";

  StepFor(1100ms);
  animator->SetSpeed(2);
  StepFor(100ms);
  EXPECT_EQ(stepped(), 0u) << "a speed changes nothing at rest";
  animator->Play("Lit", 0.5);
  StepFor(200ms);
  EXPECT_NEAR(animator->NormalizedTime(), 0.9, 0.05);
  EXPECT_EQ(stepped(), 1u);

  animator->SetBool("Open", true);
  StepFor(250ms);
  EXPECT_EQ(animator->State(), "Open");
  EXPECT_NEAR(box->Alpha(), 0.5, 0.05);
  StepFor(500ms);
  EXPECT_EQ(box->Alpha(), 1);
  EXPECT_THAT(cues, ElementsAre(7));
  EXPECT_EQ(stepped(), 0u);

  animator->GetNode().SetActive(false);
  StepFrames();
  EXPECT_EQ(stepped(), 0u) << "while inactive";
  animator->GetNode().SetActive(true);
  StepFrames();
  EXPECT_EQ(animator->State(), "Open") << "it starts over when it is active again";
  EXPECT_EQ(stepped(), 1u);
}

/// Declares its animator's names as a door's view would, and one name more that a test chooses.
class DoorView final : public Component {
 public:
  static inline AnimatorNames Extra;
  static AnimatorNames With(AnimatorNames extra) {
    extra.Parameters.push_back("Open");
    extra.Triggers.push_back("wink");
    extra.Cues.push_back("Reached");
    return extra;
  }
  WiredAnimator Animator{this, "animator", With(Extra)};
};

constexpr auto Door = R"(Item {
    View { type: "DoorView"; property var animator: animator }
    StateAnimator {
      id: animator
      parameters: ({Open: false})
      Clip { name: "Closed"; Cue { time: 0.5; event: "Reached" } }
      Clip { name: "Wink"; trigger: "wink"; length: 0.5 }
    }
  })";

TEST_F(Widgets, AViewsAnimatorNamesAreCheckedWhenItIsWired) {
  ViewTypes::Register<DoorView>();
  DoorView::Extra = {};
  const Ref<DoorView> door = Show(Door)->GetComponentInChildren<DoorView>();
  ASSERT_TRUE(door && door->Animator);
  door->Animator->OnEvent("Reached", {&stage, [](int) {}});
  door->Animator->OnEvent("Reachd", {&stage, [](int) {}});
  ExpectError("The animator has no cue Reachd");

  const std::pair<AnimatorNames, std::string> misspelt[] = {
      {{.Parameters = {"open"}}, "Cannot wire animator of DoorView in Shown2.qml: the animator has no parameter open"},
      {{.Triggers = {"Wink"}}, "Cannot wire animator of DoorView in Shown3.qml: the animator has no trigger Wink"},
      {{.Cues = {"Reach"}}, "Cannot wire animator of DoorView in Shown4.qml: the animator has no cue Reach"},
  };
  for (const auto& [extra, error] : misspelt) {
    DoorView::Extra = extra;
    Show(Door);
    ExpectError(error);
  }
}

TEST_F(Widgets, TemplateAnimationsRunOnTheSteppedClock) {
  const Ref<Node> root = Show(R"(Item {
    Item { objectName: "tweened"; Tween { property: "opacity"; from: 0; duration: 2; ease: "Linear" } }
    Item { objectName: "animated"; NumberAnimation on opacity { from: 0; to: 1; duration: 60000 } }
    Item { id: timed; objectName: "timed"; Timer { interval: 29000; running: true; onTriggered: timed.visible = false } }
  })");
  Tween& tween = root->GetComponentInChildren<TweenAnimation>()->GetTween();
  StepFor(28s);
  EXPECT_TRUE(player.Sees("timed"));
  tween.PlayForward();
  StepFor(1500ms);
  tween.PlayBackwards();
  StepFor(500ms);

  EXPECT_NEAR(root->Find("tweened")->Alpha(), 0.5, 0.01);
  EXPECT_NEAR(root->Find("animated")->Alpha(), 0.5, 0.01);
  EXPECT_FALSE(player.Sees("timed"));
}

TEST_F(Widgets, ATweenByWholePixelsStandsStillBetweenItsSteps) {
  // Half a pixel a unit, so that 20 units down are 10 of the window's pixels.
  const Ref<Node> root = Show(R"(Item {
    scale: 0.5; transformOrigin: Item.TopLeft
    Item {
      id: bobbing; objectName: "bobbing"; y: 3
      Tween { target: bobbing; property: "y"; from: 3; to: 23; duration: 1; ease: "Linear"; autoPlay: true; wholePixels: true }
    }
  })");
  const QQuickItem& bobbing = root->Find("bobbing")->Item();
  std::set<double> places;
  for (int frame = 0; frame < 70; ++frame) {
    places.insert(bobbing.y());
    StepFor(Seconds(1) / 60);
  }
  EXPECT_EQ(places.size(), 11u) << "each of the ten pixels of the way, and where it began";
  for (const double place : places) EXPECT_DOUBLE_EQ(std::fmod((place - 3) * 0.5, 1), 0) << place;
  EXPECT_DOUBLE_EQ(bobbing.y(), 23);

  EXPECT_THROW(Show(R"(Item { Tween { property: "opacity"; to: 0; wholePixels: true } })"), WiringError);
}

TEST_F(Widgets, ParticlesAreSimulatedWithoutBeingDrawn) {
  const Ref<ParticleSystem> system =
      Show(R"(Particles { x: 640; y: 360; speed: Qt.point(2, 2); direction: Qt.point(90, 90) })")
          ->GetComponent<ParticleSystem>();
  std::vector<Vector2> arrivals;
  system->Expired.Subscribe(&stage, [&](const Particle& particle) { arrivals.push_back(particle.Position); });
  system->Emit(2);
  system->Particles()[0].Velocity = {-3, 0};
  StepFor(1100ms);

  ASSERT_EQ(arrivals.size(), 2u);
  EXPECT_LT(Distance(arrivals[0], {-3, 0}), 0.1);
  EXPECT_LT(Distance(arrivals[1], {0, 2}), 0.1);
  EXPECT_FALSE(system->IsPlaying());
}

TEST_F(Widgets, ParticlesRiseFromThePixelsThatAPictureShows) {
  const Ref<Node> shown = Show(R"(Item {
    Particles { objectName: "sparkles"; width: 10; height: 10; lifetime: Qt.point(5, 5); speed: Qt.point(0, 0) }
    Picture { objectName: "sprite"; x: 300; y: 200; width: 400; height: 400 }
  })");
  const Ref<ParticleSystem> system = player.Find("sparkles")->GetComponent<ParticleSystem>();
  const Ref<Image> picture = player.Find("sprite")->GetComponent<Image>();
  // Four times as wide as high, and only its left quarter is seen: fitted, it shows over x 300 to 400, y 270 to 370.
  QImage pixels(40, 10, QImage::Format_ARGB32_Premultiplied);
  pixels.fill(Qt::transparent);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) pixels.setPixel(x, y, qRgba(255, 255, 255, 255));
  }
  picture->SetSprite(Sprite(pixels));
  const auto emittedWithin = [&](Rect area) {
    system->Clear();
    system->Emit(200);
    return std::ranges::all_of(system->Particles(), [&](const Particle& particle) {
      return area.Contains(system->GetNode().WorldToScreen(particle.Position));
    });
  };

  system->SetShape(*picture);
  EXPECT_TRUE(emittedWithin({{300, 270}, {100, 100}}));
  picture->GetNode().SetScreenPosition(picture->GetNode().ScreenPosition() + Vector2{100, 0});
  EXPECT_TRUE(emittedWithin({{400, 270}, {100, 100}})) << "the shape follows the picture";
  system->ClearShape();
  EXPECT_FALSE(emittedWithin({{400, 270}, {100, 100}}));
  EXPECT_TRUE(emittedWithin(system->GetNode().ScreenRect()));
}

// What a raster item shows, sampled at the middle of a named item and at points beside it, in screen units.
struct Pixels {
  QImage Shown = Screen::Capture().Render(QSize(1280, 720));
  QRgb At(Vector2 point) const { return Shown.pixel(static_cast<int>(point.X), 720 - static_cast<int>(point.Y)); }
};

TEST_F(Widgets, APictureWithClearMarginsShowsWhatItHasWhereItWas) {
  Show(R"(Picture { objectName: "sprite"; x: 300; y: 200; width: 400; height: 400; mode: Picture.Stretch })");
  // Red in the lower right quarter only: the rest is left out of what is drawn, and the red stays in its corner.
  QImage pixels(40, 40, QImage::Format_ARGB32_Premultiplied);
  pixels.fill(Qt::transparent);
  for (int y = 20; y < 40; ++y) {
    for (int x = 20; x < 40; ++x) pixels.setPixel(x, y, qRgba(255, 0, 0, 255));
  }
  player.Find("sprite")->GetComponent<Image>()->SetSprite(Sprite(pixels));
  StepFrames();
  const Rect area = player.Find("sprite")->ScreenRect();
  const Pixels shown;
  const Vector2 quarter = area.Size / 4;
  EXPECT_EQ(qRed(shown.At(area.Center() + Vector2{quarter.X, -quarter.Y})), 255);
  for (const Vector2 corner : {-quarter, Vector2{-quarter.X, quarter.Y}, Vector2{quarter.X, quarter.Y}})
    EXPECT_LT(qRed(shown.At(area.Center() + corner)), 100);
}

TEST_F(Widgets, ALongNameIsCutAtAReadableSizeWhereOtherTextIsSqueezed) {
  Show(R"(Item {
    BodyText { objectName: "squeezed"; x: 100; y: 100; width: 150; height: 60; size: 46; color: "red"; text: "WWWWWWWWWWWWWWWWWWWW" }
    BodyText { objectName: "cut"; x: 100; y: 300; width: 150; height: 60; size: 46; color: "red"; elide: true; text: "WWWWWWWWWWWWWWWWWWWW" }
    BodyText { objectName: "short"; x: 100; y: 500; width: 150; height: 60; size: 46; color: "red"; elide: true; text: "Orwin" }
    BodyText { objectName: "richCut"; x: 400; y: 300; width: 150; height: 60; size: 46; color: "red"; elide: true; rich: true; text: "WWWWWWWWWW<b>WWWWWWWWWW</b>" }
  })");
  StepFrames();
  const Pixels shown;
  // The rows and the rightmost column in which the label's red ink lies, in the screen's pixels.
  struct Ink {
    int Height = 0;
    float Right = 0;
  };
  const auto inkOf = [&](const char* name) {
    const Rect area = player.Find(name)->ScreenRect();
    int top = 10'000, bottom = -1;
    Ink ink;
    for (float y = area.Min.Y - 10; y < area.Min.Y + area.Size.Y + 10; ++y) {
      for (float x = area.Min.X - 10; x < area.Min.X + area.Size.X + 10; ++x) {
        const QRgb pixel = shown.At({x, y});
        if (qRed(pixel) < 180 || qGreen(pixel) > 80) continue;
        top = std::min(top, static_cast<int>(y));
        bottom = std::max(bottom, static_cast<int>(y));
        ink.Right = std::max(ink.Right, x);
      }
    }
    ink.Height = bottom - top;
    return ink;
  };
  EXPECT_LT(inkOf("squeezed").Height, 12);
  for (const char* name : {"cut", "richCut"}) {
    const Ink cut = inkOf(name);
    EXPECT_GE(cut.Height, 16) << name << " at the smallest size that is read";
    EXPECT_LE(cut.Right, player.Find(name)->ScreenRect().Max().X + 1) << name;
  }
  EXPECT_EQ(player.Find("cut")->GetComponent<Label>()->Text(), "WWWWWWWWWWWWWWWWWWWW");
  EXPECT_GE(inkOf("short").Height, 28) << "a name that fits keeps its size";
}

TEST_F(Widgets, APictureShowsItsWholeSpriteWhereItFitsAndOnlyItsMiddleWhereTheItemCutsIt) {
  Show(R"(Item {
    Picture { objectName: "fitted"; x: 100; y: 100; width: 300; height: 100 }
    Picture { objectName: "covering"; x: 500; y: 100; width: 100; height: 100; mode: Picture.Cover }
    Picture { objectName: "rounded"; x: 700; y: 100; width: 300; height: 100; radius: 50 }
  })");
  // Three stripes side by side: red, green and blue.
  QImage stripes(30, 10, QImage::Format_ARGB32_Premultiplied);
  for (int x = 0; x < 30; ++x) {
    const QRgb colour = std::array{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)}[x / 10];
    for (int y = 0; y < 10; ++y) stripes.setPixel(x, y, colour);
  }
  for (const char* name : {"fitted", "covering", "rounded"})
    player.Find(name)->GetComponent<Image>()->SetSprite(Sprite(stripes));
  StepFrames();
  const Pixels shown;
  const auto at = [&](const char* name, float across, float down) {
    const Rect area = player.Find(name)->ScreenRect();
    return shown.At(area.Min + Vector2{area.Size.X * across, area.Size.Y * down});
  };
  EXPECT_EQ(at("fitted", 0.1F, 0.5F), qRgb(255, 0, 0));
  EXPECT_EQ(at("fitted", 0.5F, 0.5F), qRgb(0, 255, 0));
  EXPECT_EQ(at("fitted", 0.9F, 0.5F), qRgb(0, 0, 255));
  // The item holds only the middle stripe of the sprite that covers it.
  EXPECT_EQ(at("covering", 0.1F, 0.5F), qRgb(0, 255, 0));
  EXPECT_EQ(at("covering", 0.9F, 0.5F), qRgb(0, 255, 0));
  // Rounded corners leave what lies behind them.
  EXPECT_EQ(at("rounded", 0.5F, 0.5F), qRgb(0, 255, 0));
  EXPECT_NE(at("rounded", 0.01F, 0.02F), qRgb(255, 0, 0));
}

/// The texture that the item is drawn from, whichever renderer draws it.
QSGTexture* TextureOf(Node& node) {
  const QSGNode* shown = QQuickItemPrivate::get(&node.Item())->paintNode;
  if (auto* image = dynamic_cast<const Platform::ImageNode*>(shown)) return image->Texture();
  for (QSGNode* child = shown != nullptr ? shown->firstChild() : nullptr; child != nullptr;
       child = child->nextSibling()) {
    if (auto* image = dynamic_cast<Platform::ImageNode*>(child)) return image->Texture();
    if (auto* blocks = dynamic_cast<QSGGeometryNode*>(child))
      return static_cast<QSGOpaqueTextureMaterial*>(blocks->material())->texture();
  }
  return nullptr;
}

TEST_F(Widgets, PicturesOfOneLookUnderOneTintShareTheirTexture) {
  Show(R"(Item {
    Picture { objectName: "first"; x: 100; y: 100; width: 200; height: 200; tint: "#808080" }
    Picture { objectName: "second"; x: 400; y: 100; width: 200; height: 200; tint: "#808080" }
    Picture { objectName: "green"; x: 700; y: 100; width: 200; height: 200; tint: "#00ff00" }
    Picture { objectName: "plain"; x: 100; y: 400; width: 200; height: 200 }
  })");
  PaintRed({"first", "second", "green", "plain"});
  StepFrames();
  // Drawn once, which makes the textures.
  const Pixels shown;
  QSGTexture* const first = TextureOf(*player.Find("first"));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(TextureOf(*player.Find("second")), first);
  EXPECT_NE(TextureOf(*player.Find("green")), first);
  EXPECT_NE(TextureOf(*player.Find("plain")), first);
  // Each shows its own tint all the same.
  const auto redAt = [&](const char* name) { return qRed(shown.At(player.Find(name)->ScreenRect().Center())); };
  EXPECT_NEAR(redAt("first"), 128, 2);
  EXPECT_NEAR(redAt("second"), 128, 2);
  EXPECT_LT(redAt("green"), 10);
  EXPECT_EQ(redAt("plain"), 255);
}

TEST_F(Widgets, APictureThatComesToShowALookThatShowsAlreadyTakesItsTextureAfterItsPixelsLeftTheCache) {
  Show(R"(Item {
    Picture { objectName: "first"; x: 100; y: 100; width: 200; height: 200; tint: "#808080" }
    Picture { objectName: "second"; x: 400; y: 100; width: 200; height: 200; tint: "#808080" }
    Picture { objectName: "plain"; x: 700; y: 100; width: 200; height: 200 }
    Picture { objectName: "plainAgain"; x: 1000; y: 100; width: 200; height: 200 }
    Repeater { model: 2; Picture { objectName: "large" + index; y: 400; width: 1500; height: 1500 } }
  })");
  const auto solid = [](QColor color) {
    QImage pixels(8, 8, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(color);
    return Sprite(pixels);
  };
  std::map<std::string, Ref<Node>> nodes;
  for (const char* name : {"first", "second", "plain", "plainAgain", "large0", "large1"})
    nodes[name] = player.Find(name);
  const Sprite red = solid(Qt::red);
  for (const char* name : {"first", "second", "plain", "plainAgain"})
    nodes[name]->GetComponent<Image>()->SetSprite(red);
  nodes["second"]->Item().setVisible(false);
  nodes["plainAgain"]->Item().setVisible(false);
  StepFrames();
  Pixels();
  // Painted after the others, they take more than the cache of paintings holds.
  nodes["large0"]->GetComponent<Image>()->SetSprite(solid(Qt::green));
  nodes["large1"]->GetComponent<Image>()->SetSprite(solid(Qt::blue));
  StepFrames();
  Pixels();
  for (const auto& [shown, coming] : {std::pair{"first", "second"}, std::pair{"plain", "plainAgain"}}) {
    SCOPED_TRACE(coming);
    ASSERT_NE(TextureOf(*nodes[shown]), nullptr);
    nodes[coming]->Item().setVisible(true);
    StepFrames();
    const Pixels now;
    EXPECT_EQ(TextureOf(*nodes[coming]), TextureOf(*nodes[shown]));
    EXPECT_EQ(now.At(nodes[coming]->ScreenRect().Center()), now.At(nodes[shown]->ScreenRect().Center()));
  }
}

TEST_F(Widgets, AHiddenPictureLetsItsTextureGoAndShowsAgainOnceItIsShown) {
  const Ref<Node> window =
      Show(R"(Item { Picture { objectName: "sprite"; x: 100; y: 100; width: 200; height: 200 } })");
  const Ref<Node> sprite = player.Find("sprite");
  QImage solid(8, 8, QImage::Format_ARGB32_Premultiplied);
  solid.fill(Qt::red);
  sprite->GetComponent<Image>()->SetSprite(Sprite(solid));
  StepFrames();
  const Vector2 middle = sprite->ScreenRect().Center();
  EXPECT_EQ(Pixels().At(middle), qRgb(255, 0, 0));
  ASSERT_NE(TextureOf(*sprite), nullptr);

  // Hidden by itself, and with what holds it, as a closed window is.
  for (const Ref<Node>& hidden : {sprite, window}) {
    SCOPED_TRACE(hidden->Name());
    hidden->Item().setVisible(false);
    StepFrames();
    Pixels();
    EXPECT_EQ(TextureOf(*sprite), nullptr);
    hidden->Item().setVisible(true);
    StepFrames();
    EXPECT_EQ(Pixels().At(middle), qRgb(255, 0, 0)) << "shown again in the first frame";
  }
}

TEST_F(Widgets, APictureBelowAClearItemIsPaintedOnlyOnceThatItemShows) {
  Show(R"(Item {
    Item {
      objectName: "outer"; opacity: 0
      Item { objectName: "inner"; opacity: 0; Picture { objectName: "sprite"; x: 100; y: 100; width: 200; height: 200 } }
    }
  })");
  const Ref<Node> sprite = player.Find("sprite");
  const Ref<Node> outer = player.Find("outer");
  const Vector2 middle = sprite->ScreenRect().Center();
  // Made clear, as a window ahead of its opening; the nearer clear item shows first, then the farther. Then clear
  // again with a new look, as a window that closes and opens again.
  for (const QRgb color : {qRgb(255, 0, 0), qRgb(0, 255, 0)}) {
    SCOPED_TRACE(qRed(color));
    QImage solid(8, 8, QImage::Format_ARGB32_Premultiplied);
    solid.fill(color);
    sprite->GetComponent<Image>()->SetSprite(Sprite(solid));
    StepFrames();
    Pixels();
    EXPECT_EQ(TextureOf(*sprite), nullptr) << "painted while clear";
    player.Find("inner")->SetAlpha(1);
    StepFrames();
    Pixels();
    EXPECT_EQ(TextureOf(*sprite), nullptr) << "painted while the farther item is clear";
    outer->SetAlpha(1);
    StepFrames();
    EXPECT_EQ(Pixels().At(middle), color) << "shown in the first frame";
    outer->SetAlpha(0);
  }
}

TEST_F(Widgets, ABakedPartIsPaintedWithWhatEnclosesItAndFollowsItsLookAndPlace) {
  Show(R"(Slab {
    x: 200; y: 200; width: 800; height: 500; color: "#0000ff"; outline: 0; lip: 0; shadow: 0; light: 0
    Item {
      x: 100; y: 100
      Picture { objectName: "part"; width: 200; height: 200; mode: Picture.Stretch; baked: true }
    }
  })");
  const auto solid = [](QColor color) {
    QImage pixels(8, 8, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(color);
    return Sprite(pixels);
  };
  const Ref<Image> part = player.Find("part")->GetComponent<Image>();
  part->SetSprite(solid(Qt::red));
  StepFrames();
  const Vector2 first = part->GetNode().ScreenRect().Center();
  EXPECT_EQ(Pixels().At(first), qRgb(255, 0, 0));

  part->SetSprite(solid(Qt::green));
  StepFrames();
  EXPECT_EQ(Pixels().At(first), qRgb(0, 255, 0)) << "its look";

  part->GetNode().SetLocalPosition(part->GetNode().LocalPosition() + Vector2{300, 0});
  StepFrames();
  const Vector2 moved = part->GetNode().ScreenRect().Center();
  EXPECT_EQ(Pixels().At(first), qRgb(0, 0, 255)) << "its place";
  EXPECT_EQ(Pixels().At(moved), qRgb(0, 255, 0));

  part->GetNode().SetActive(false);
  StepFrames();
  EXPECT_EQ(Pixels().At(moved), qRgb(0, 0, 255)) << "hidden";
}

TEST_F(Widgets, AStillShowsWhatItsPartsWouldShowAndIsPaintedAgainOnlyOnceOneChanges) {
  // The same scenery twice: loose on the left, still on the right. The rug lies over the floor by its z, tinted, and
  // the mark at half its opacity; two of the still's tiles meet on the floor.
  Show(R"(Item {
    Item {
      x: 100; y: 100
      Item { z: 1; Picture { objectName: "looseRug"; x: 40; y: 60; width: 200; height: 100; mode: Picture.Stretch; tint: "#808080" } }
      Picture { objectName: "looseFloor"; width: 400; height: 300; mode: Picture.Stretch }
      Picture { objectName: "looseMark"; x: 250; y: 200; width: 100; height: 50; mode: Picture.Stretch; opacity: 0.5 }
    }
    Still {
      objectName: "still"; x: 212; y: 100
      Item {
        x: 400
        Item { z: 1; Picture { objectName: "stillRug"; x: 40; y: 60; width: 200; height: 100; mode: Picture.Stretch; tint: "#808080" } }
        Picture { objectName: "stillFloor"; width: 400; height: 300; mode: Picture.Stretch }
        Picture { objectName: "stillMark"; x: 250; y: 200; width: 100; height: 50; mode: Picture.Stretch; opacity: 0.5 }
      }
    }
  })");
  const auto solid = [](QColor color) {
    QImage pixels(8, 8, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(color);
    return Sprite(pixels);
  };
  for (const char* side : {"loose", "still"}) {
    const std::string name(side);
    player.Find(name + "Floor")->GetComponent<Image>()->SetSprite(solid(Qt::red));
    player.Find(name + "Rug")->GetComponent<Image>()->SetSprite(solid(QColor(0, 255, 0, 128)));
    player.Find(name + "Mark")->GetComponent<Image>()->SetSprite(solid(Qt::blue));
  }
  StepFrames();
  const auto same = [&](const char* what) {
    const Pixels shown;
    int differing = 0;
    for (int y = 90; y < 410; ++y) {
      for (int x = 90; x < 510; ++x) {
        const QRgb loose = shown.At({float(x), float(y)}), still = shown.At({float(x + 512), float(y)});
        const int most = std::max({std::abs(qRed(loose) - qRed(still)), std::abs(qGreen(loose) - qGreen(still)),
                                   std::abs(qBlue(loose) - qBlue(still))});
        if (most > 0) ++differing;
      }
    }
    EXPECT_EQ(differing, 0) << what;
  };
  same("at first");
  const Ref<Node> still = player.Find("still");
  auto* stilled = dynamic_cast<Platform::StillItem*>(&still->Item());
  ASSERT_NE(stilled, nullptr);
  EXPECT_GE(stilled->TileCount(), 2);
  EXPECT_EQ(TextureOf(*player.Find("stillFloor")), nullptr) << "a part shows itself";
  const int settled = stilled->TilesPainted();
  StepFrames();
  Pixels();
  EXPECT_EQ(stilled->TilesPainted(), settled) << "painted again with nothing changed";

  // A part that looks otherwise, moves, fades and hides, on both sides alike.
  const std::vector<std::pair<const char*, std::function<void(Node&)>>> changes{
      {"look", [&](Node& rug) { rug.GetComponent<Image>()->SetSprite(solid(QColor(255, 255, 0, 200))); }},
      {"place", [](Node& rug) { rug.SetLocalPosition(rug.LocalPosition() + Vector2{100, 80}); }},
      {"opacity", [](Node& rug) { rug.SetAlpha(0.5F); }},
      {"visibility", [](Node& rug) { rug.SetActive(false); }},
  };
  for (const auto& [what, change] : changes) {
    change(*player.Find("looseRug"));
    change(*player.Find("stillRug"));
    const int painted = stilled->TilesPainted();
    StepFrames();
    same(what);
    EXPECT_EQ(stilled->TilesPainted(), painted + stilled->TileCount()) << what << ": each tile once";
  }
}

TEST_F(Widgets, AStillPaintedAtAnotherScaleThanItShowsMeetsItsTilesWithoutASeam) {
  // Painted with a third more pixels than it shows, as a map is between two steps of its zoom: the floor crosses the
  // line between two tiles, and shows as the loose one does, read through the same filter.
  Show(R"(Item {
    property real rasterScale: 1.37
    Picture { objectName: "loose"; x: 100; y: 100; width: 400; height: 300; mode: Picture.Stretch }
    Still {
      x: 212; y: 100
      Picture { objectName: "still"; x: 400; width: 400; height: 300; mode: Picture.Stretch }
    }
  })");
  QImage stripes(40, 30, QImage::Format_ARGB32_Premultiplied);
  for (int x = 0; x < stripes.width(); ++x) {
    for (int y = 0; y < stripes.height(); ++y) stripes.setPixelColor(x, y, (x / 4 + y / 3) % 2 ? Qt::red : Qt::blue);
  }
  for (const char* name : {"loose", "still"}) player.Find(name)->GetComponent<Image>()->SetSprite(Sprite(stripes));
  StepFrames();
  // A seam would part the two tiles in a column; the rows of a stretched picture may fall a texel apart where the
  // tiles' pixels do not divide their side evenly. The floor's outline is read against what lies beside it.
  const Pixels shown;
  int worst = 0;
  for (int x = 101; x < 499; ++x) {
    int differing = 0;
    for (int y = 100; y < 400; ++y) {
      const QRgb loose = shown.At({float(x), float(y)}), still = shown.At({float(x + 512), float(y)});
      if (std::max(std::abs(qRed(loose) - qRed(still)), std::abs(qBlue(loose) - qBlue(still))) > 16) ++differing;
    }
    worst = std::max(worst, differing);
  }
  EXPECT_LE(worst, 2) << "pixels of a column that differ";
}

TEST_F(Widgets, OneMaterialClearsEachAreaOfItsPicturesOnItsOwn) {
  const Ref<Node> layer = Show(R"(Item {
    anchors.fill: parent
    Shaded { material: "Materials/TownClouds" }
    Item { property int maskArea: 0; Picture { objectName: "first"; x: 100; y: 100; width: 200; height: 200 } }
    Item { property int maskArea: 1; Picture { objectName: "second"; x: 400; y: 100; width: 200; height: 200 } }
  })");
  PaintRed({"first", "second"});
  const auto redAt = [](Vector2 point) {
    const QImage shown = Screen::Capture().Render(QSize(1280, 720));
    return qRed(shown.pixel(static_cast<int>(point.X), 720 - static_cast<int>(point.Y)));
  };
  const Vector2 first = player.Find("first")->ScreenRect().Center(),
                second = player.Find("second")->ScreenRect().Center();
  const int clouded = redAt(first);
  ASSERT_GT(clouded, 200);
  EXPECT_EQ(redAt(second), clouded);

  Material& material = *Renderer::Of(*layer).SharedMaterial();
  EXPECT_NE(&material, Material::Load("Materials/TownClouds").get()) << "a copy of its own";
  material.SetFloat("_Mask1Alpha", 0.5f);
  StepFrames();
  EXPECT_GT(redAt(second), 100);
  EXPECT_LT(redAt(second), clouded);
  material.SetFloat("_Mask1Alpha", 1);
  StepFrames();
  EXPECT_EQ(redAt(first), clouded);
  EXPECT_LT(redAt(second), 100);
}

struct World : Widgets {
  Ref<Camera> camera = Show(R"(World {
    Collider { objectName: "lawn"; x: -200; y: -200; width: 400; height: 400 }
    Collider { objectName: "pond"; x: 0; y: -200; width: 200; height: 200; round: true; isTrigger: true }
    Collider { objectName: "walker"; x: -500; y: -110; points: [Qt.point(0, 0), Qt.point(20, 0), Qt.point(10, 20)] }
    Collider { objectName: "lens"; x: -200; y: -200; width: 400; height: 400; isTrigger: true; physicsLayer: 1 }
    SlabButton { objectName: "sign"; x: -600; y: 200; yieldsToDrag: true }
  })")
                           ->GetComponent<Camera>();
};

TEST_F(World, ACameraShowsTwiceItsSizeAndEveryColliderUnderAPointIsHit) {
  camera->SetPosition({1, 1});
  camera->SetOrthographicSize(3);
  EXPECT_EQ(Middle("pond"), (Vector2{640, 360}));
  EXPECT_NEAR(player.Find("pond")->ScreenRect().Size.Y, 240, 0.01);
  EXPECT_EQ(player.Find("pond")->Position(), (Vector2{1, 1}));

  EXPECT_EQ(Collider::OverlapPoint({1, 1}).size(), 2u);
  EXPECT_THAT(Collider::OverlapPoint({1.9f, 1.9f}), ElementsAre(The<Collider>("lawn")));
  // A collider on the layer that queries pass over is found only by a query that asks for it.
  EXPECT_THAT(Collider::OverlapPoint({1.9f, 1.9f}, -1),
              UnorderedElementsAre(The<Collider>("lawn"), The<Collider>("lens")));
  EXPECT_THAT(Collider::OverlapPoint({1.9f, 1.9f}, 1 << Collider::IgnoreRaycastLayer),
              ElementsAre(The<Collider>("lens")));
}

TEST_F(World, AWorldInAScaledCanvasIsPlacedByItsCameraAlone) {
  const Ref<Node> canvas = Show(R"(ScreenCanvas {
    World { objectName: "inner"; Collider { objectName: "stone"; x: -50; y: -50; width: 100; height: 100 } } })");
  ASSERT_LT(canvas->ScreenRect().Size.Y, canvas->Size().Y);
  const Ref<Camera> inner = player.Find("inner")->GetComponent<Camera>();
  inner->SetPosition({1, 0});
  StepFrames();

  // 72 pixels to the unit on a screen 720 high at size 5, however the canvas is scaled.
  const Rect stone = player.Find("stone")->ScreenRect();
  EXPECT_LT(Distance(stone.Center(), {640 - 72, 360}), 0.01f);
  EXPECT_NEAR(stone.Size.Y, 72, 0.01);
  EXPECT_THAT(Collider::OverlapPoint(inner->ScreenToWorld({640 - 72 + 30, 360})), Contains(The<Collider>("stone")));
}

TEST_F(World, ACanvasHasACameraThatShowsTheUiAndStaysWhereItIs) {
  const Ref<Camera> ui = Show("ScreenCanvas {}")->GetComponent<Camera>();
  ASSERT_TRUE(ui);
  EXPECT_THAT(Camera::AllCameras(), IsSupersetOf({camera, ui}));
  EXPECT_EQ(ui->Position(), (Vector2{}));
  EXPECT_FLOAT_EQ(ui->OrthographicSize(), 5);
  EXPECT_EQ(ui->WorldToScreen({1, -1}), (Vector2{640 + 72, 360 - 72}));
  EXPECT_THROW(ui->SetPosition({1, 1}), std::logic_error);
  EXPECT_THROW(ui->SetOrthographicSize(3), std::logic_error);

  ui->GetNode().SetActive(false);
  EXPECT_THAT(Camera::AllCameras(), Not(Contains(ui)));
}

TEST_F(Widgets, AMapPaintsWhatLiesNearTheWindowAndLetsWhatHasGoneFarGo) {
  // 72 pixels to a world unit, and the window reaches 8.9 units to either side: "beside" begins 80 pixels beyond its
  // right edge, and "far" 1520 pixels beyond.
  const Ref<Camera> camera = Show(R"(World {
    Picture { objectName: "seen"; x: -100; y: -100; width: 200; height: 200 }
    Picture { objectName: "beside"; x: 1000; y: -100; width: 200; height: 200 }
    Picture { objectName: "far"; x: 3000; y: -100; width: 200; height: 200 }
  })")
                                 ->GetComponent<Camera>();
  for (int index = 0; const char* name : {"seen", "beside", "far"}) {
    QImage solid(8, 8, QImage::Format_ARGB32_Premultiplied);
    solid.fill(QColor(100 + 50 * index++, 0, 0));
    player.Find(name)->GetComponent<Image>()->SetSprite(Sprite(solid));
  }
  const auto painted = [&](const char* name) { return TextureOf(*player.Find(name)) != nullptr; };
  const auto lookAt = [&](float x) {
    camera->SetPosition({x, 0});
    StepFrames();
    return Pixels();
  };
  lookAt(0);
  EXPECT_TRUE(painted("seen"));
  EXPECT_TRUE(painted("beside")) << "ahead of the camera";
  EXPECT_FALSE(painted("far"));

  // "seen" ends 480 pixels beyond the left edge: farther than what is painted ahead, nearer than what is kept.
  constexpr float between = 1 + 1120 / 72.0F;
  lookAt(between);
  EXPECT_TRUE(painted("seen")) << "kept";
  const Pixels there = lookAt(31);
  EXPECT_TRUE(painted("far"));
  EXPECT_EQ(qRed(there.At(player.Find("far")->ScreenRect().Center())), 200);
  EXPECT_FALSE(painted("seen")) << "gone far";
  lookAt(between);
  EXPECT_FALSE(painted("seen")) << "not painted before it comes near";
  const Pixels back = lookAt(0);
  EXPECT_TRUE(painted("seen"));
  EXPECT_EQ(qRed(back.At(player.Find("seen")->ScreenRect().Center())), 100);
}

TEST_F(Widgets, AMapTakenOutOfItsWindowLooksForNothingNearIt) {
  const Ref<Node> world = Show(R"(World { Picture { objectName: "seen"; width: 200; height: 200 } })");
  PaintRed({"seen"});
  StepFrames();
  Pixels();
  QQuickItem& item = world->Item();
  QQuickItem* const parent = item.parentItem();
  item.setParentItem(nullptr);
  // Long enough for the world to look around again, as it does now and then.
  StepFrames(40);
  item.setParentItem(parent);
  StepFrames();
  EXPECT_EQ(qRed(Pixels().At(player.Find("seen")->ScreenRect().Center())), 255);
}

TEST_F(Widgets, AMapLooksForWhatCameNearByItselfEveryThirtyFramesHoweverOftenItsCameraIsSet) {
  const Ref<Camera> camera =
      Show(R"(World { Picture { objectName: "walker"; x: 3000; y: -100; width: 200; height: 200 } })")
          ->GetComponent<Camera>();
  PaintRed({"walker"});
  const auto painted = [&] {
    Pixels();
    return TextureOf(*player.Find("walker")) != nullptr;
  };
  // A move of the camera looks at once, and the frames are counted from there.
  camera->SetPosition({2, 0});
  StepFrames();
  ASSERT_FALSE(painted()) << "far";

  // It walks near by itself while the camera is set, many times a frame, where it stands.
  player.Find("walker")->Item().setX(1000);
  for (int frame = 0; frame < 28; ++frame) {
    for (int set = 0; set < 4; ++set) camera->SetPosition(camera->Position());
    StepFrames();
  }
  EXPECT_FALSE(painted()) << "not looked for yet";
  StepFrames(2);
  EXPECT_TRUE(painted()) << "looked for after thirty frames";
}

TEST_F(Widgets, AMapIsPaintedWithAtLeastThePixelsThatShowItAndNotATenthMoreOnASide) {
  const Ref<Camera> camera =
      Show(R"(World { Picture { objectName: "seen"; x: -100; y: -100; width: 200; height: 200 } })")
          ->GetComponent<Camera>();
  PaintRed({"seen"});
  // The hub's own zoom at 720 and 1080 lines, a step, and nearer and farther. At a camera's first zoom, which the map
  // is seen at most, it is painted with just the pixels that show it.
  for (const float halfHeight : {WorldItem::DefaultHalfHeight, 3.3F, 3.0F, 2.0F, 8.0F}) {
    SCOPED_TRACE(halfHeight);
    camera->SetOrthographicSize(halfHeight);
    StepFrames();
    const qreal shownPerUnit = Screen::Size().Y / (2 * halfHeight) / 100;
    const qreal painted = RasterItem::RasterScaleOf(player.Find("seen")->Item());
    EXPECT_GE(painted, shownPerUnit);
    EXPECT_LT(painted, 1.1 * shownPerUnit);
    if (halfHeight == WorldItem::DefaultHalfHeight) EXPECT_NEAR(painted, shownPerUnit, 1e-6);
  }
}

/// Large pictures, each of its own colour so that none shares the pixels of another, most of them in the middle of the
/// map and two far to the right; and a drawing, which takes long to paint.
struct Zooming : Widgets {
  Zooming() {
    Show(R"(World {
      Repeater { model: 6; Picture { objectName: "near" + index; x: -750; y: -750; width: 1500; height: 1500 } }
      Repeater { model: 2; Picture { objectName: "far" + index; x: 3000; y: -750; width: 1500; height: 1500 } }
      Picture { objectName: "drawing"; source: "BaseWorldSprites/Rooms/Entrance"; x: -314; y: -121; width: 628; height: 432 }
    })");
    for (int index = 0;
         const std::string name : {"near0", "near1", "near2", "near3", "near4", "near5", "far0", "far1"}) {
      QImage solid(8, 8, QImage::Format_ARGB32_Premultiplied);
      solid.fill(QColor(10 * ++index, 0, 0));
      player.Find(name)->GetComponent<Image>()->SetSprite(Sprite(solid));
    }
    camera = Camera::AllCameras().front();
    Draw();
  }
  void Draw() { Screen::Capture(); }
  RasterItem& Shown(const std::string& name) { return *qobject_cast<RasterItem*>(&player.Find(name)->Item()); }
  /// How many of the pictures show the scale at which the camera sees them now.
  int Sharp(const std::vector<std::string>& names) {
    const qreal scale = RasterItem::RasterScaleOf(Shown(names.front()));
    return static_cast<int>(
        std::ranges::count_if(names, [&](auto& name) { return Shown(name).ShownScale() == scale; }));
  }
  bool DrawnUntilSharp(const std::vector<std::string>& names) {
    return StepUntil([&] { return Draw(), Sharp(names) == static_cast<int>(names.size()); }, 10s);
  }

  const std::vector<std::string> near = {"near0", "near1", "near2", "near3", "near4", "near5"};
  Ref<Camera> camera;
};

TEST_F(Zooming, AStepOfTheZoomPaintsWhatIsSeenAFewPicturesAFrameAndTheRestWhenItComesIntoView) {
  const qreal before = Shown("near0").ShownScale();
  ASSERT_GT(before, 0);
  camera->SetOrthographicSize(3);
  StepFrames();
  Draw();
  ASSERT_GT(RasterItem::RasterScaleOf(Shown("near0")), before) << "a step of the zoom";
  // Each picture takes longer than a frame may spend, so one is painted a frame, and the others keep what they had.
  EXPECT_EQ(Sharp(near), 1);

  // A picture that looks otherwise is painted at once, at the new scale, whatever the frame has spent.
  const std::string changed = *std::ranges::find_if(near, [&](auto& name) { return Sharp({name}) == 0; });
  Shown(changed).setProperty("tint", QColor(Qt::gray));
  Draw();
  EXPECT_EQ(Sharp({changed}), 1);

  ASSERT_TRUE(DrawnUntilSharp(near));
  EXPECT_EQ(Sharp({"far0", "far1"}), 0) << "out of view";
  camera->SetPosition({37, 0});
  EXPECT_TRUE(DrawnUntilSharp({"far0", "far1"}));
}

// As the clouds of a district clear while the camera zooms onto it: the zoom's next step must not put the new look off.
TEST_F(Zooming, APictureThatLooksOtherwiseWhileTheZoomGoesOnIsPaintedAtOnce) {
  camera->SetOrthographicSize(3);
  StepFrames();
  Draw();
  ASSERT_EQ(Sharp(near), 1);
  // The last to be painted of those that wait, so that the others spend the frame's time first.
  const std::string changed =
      *std::ranges::find_if(near | std::views::reverse, [&](auto& name) { return Sharp({name}) == 0; });
  Shown(changed).setProperty("tint", QColor(Qt::gray));
  camera->SetPosition({0.1f, 0});
  StepFrames();
  Draw();
  EXPECT_EQ(Sharp({changed}), 1);
  // The drawing's sharper pixels, painted ahead on another thread meanwhile, are taken here: left for the next test,
  // which zooms as far, they would be there before it asks for them.
  EXPECT_TRUE(DrawnUntilSharp({"drawing"}));
}

TEST_F(Zooming, ADrawingIsPaintedAfreshOnAnotherThreadWhileItKeepsItsPicture) {
  ASSERT_TRUE(qobject_cast<PictureItem*>(&Shown("drawing"))->GetSprite());
  ASSERT_GT(Shown("drawing").ShownScale(), 0);
  // Alone, so that the frame has all its time for it.
  for (const std::string& name : near) Shown(name).setVisible(false);
  camera->SetOrthographicSize(3);
  StepFrames();
  Draw();
  EXPECT_EQ(Sharp({"drawing"}), 0) << "the frame does not wait for it";
  EXPECT_TRUE(DrawnUntilSharp({"drawing"}));
}

// As a journey's stage, whose screenshots must not depend on how quickly the machine paints.
TEST_F(Zooming, AStageThatSharpensAtOncePaintsAllThatIsSeenInTheFirstFrameAfterAStep) {
  RasterItem::SharpenAtOnce(true);
  camera->SetOrthographicSize(3);
  StepFrames();
  Draw();
  EXPECT_EQ(Sharp(near), static_cast<int>(near.size())) << "whatever the frame has spent";
  EXPECT_EQ(Sharp({"drawing"}), 1) << "the frame waits for it";
  EXPECT_EQ(Sharp({"far0", "far1"}), 0) << "out of view";
}

TEST_F(World, TriggersAreEnteredByMovingAndLeftByBeingDisabled) {
  const Ref<Collider> walker = The<Collider>("walker");
  walker->TriggerEntered.Subscribe(&stage, [&](const Ref<Collider>& other) { trace += "+" + other->GetNode().Name(); });
  walker->TriggerExited.Subscribe(&stage, [&](const Ref<Collider>& other) { trace += "-" + other->GetNode().Name(); });
  StepFrames();
  walker->GetNode().SetPosition({1, 1});
  StepFrames(2);
  The<Collider>("pond")->SetEnabled(false);
  StepFrames();
  // The lens is a trigger too, and is sensed on whatever layer it lies.
  EXPECT_EQ(trace, "+lens+pond-pond");
}

/// A walker among triggers, and a trace of every contact as it begins (+) and ends (-), a frame at a time.
struct Contacts : Widgets {
  Contacts() {
    Show(R"(World {
      Collider { objectName: "pond"; x: 0; y: -200; width: 200; height: 200; round: true; isTrigger: true }
      Collider { objectName: "walker"; x: -500; y: -110; points: [Qt.point(0, 0), Qt.point(20, 0), Qt.point(10, 20)] }
      Collider { objectName: "lens"; x: -200; y: -200; width: 400; height: 400; isTrigger: true; physicsLayer: 1 }
      Collider { objectName: "bar"; x: 300; y: -10; width: 400; height: 20; rotation: 90; isTrigger: true }
    })");
    for (const char* listener : {"pond", "walker"}) {
      const Ref<Collider> collider = The<Collider>(listener);
      collider->TriggerEntered.Subscribe(&stage, [=, this](const Ref<Collider>& other) {
        trace += fmt::format("{}+{} ", listener, other->GetNode().Name());
      });
      collider->TriggerExited.Subscribe(&stage, [=, this](const Ref<Collider>& other) {
        trace += fmt::format("{}-{} ", listener, other->GetNode().Name());
      });
    }
  }

  /// What each frame raised, one frame after each step.
  std::string Frames(const std::vector<std::function<void()>>& steps) {
    std::string frames;
    for (const auto& step : steps) {
      step();
      trace.clear();
      StepFrames();
      frames += trace + "| ";
    }
    return frames;
  }

  std::function<void()> Place(const char* name, Vector2 world) {
    return [=, this] { player.Find(name)->SetPosition(world); };
  }
  std::function<void()> Enable(const char* name, bool enabled) {
    return [=, this] { The<Collider>(name)->SetEnabled(enabled); };
  }
  const std::function<void()> stay = [] {};
};

TEST_F(Contacts, BeginAndEndOnTheFrameInWhichTheShapesMeetAndPart) {
  struct Case {
    const char* what;
    std::vector<std::function<void()>> steps;
    std::string frames;
  };
  // The pond and the lens begin at (0, 0) and (-2, -2), two units a side; the walker is a triangle 0.2 wide, hanging
  // down from where it stands; the bar is turned upright around (5, 0), 0.2 wide and 4 tall.
  const Case cases[] = {
      {"far from everything", {stay, stay}, "| | "},
      {"entering and staying", {Place("walker", {1, 1}), stay, stay}, "walker+lens walker+pond pond+walker | | | "},
      {"within the pond's square but outside its round",
       {Place("walker", {1, 1}), Place("walker", {1.8f, 1.95f}), Place("walker", {1, 1})},
       "walker+lens walker+pond pond+walker | walker-pond pond-walker | walker+pond pond+walker | "},
      {"leaving",
       {Place("walker", {1, 1}), Place("walker", {3, 3})},
       "walker+lens walker+pond pond+walker | walker-lens walker-pond pond-walker | "},
      {"the other disabled and enabled again",
       {Place("walker", {1, 1}), Enable("pond", false), Enable("pond", true)},
       "walker+lens walker+pond pond+walker | walker-pond pond-lens pond-walker | walker+pond pond+lens pond+walker "
       "| "},
      {"the listener disabled",
       {Place("walker", {1, 1}), Enable("walker", false), Enable("walker", true)},
       "walker+lens walker+pond pond+walker | walker-lens walker-pond pond-walker | "
       "walker+lens walker+pond pond+walker | "},
      // Square, the bar would lie across (3..7, -0.1..0.1) and miss the walker.
      {"a turned collider", {Place("walker", {5, 1.5f}), Place("walker", {6, 1.5f})}, "walker+bar | walker-bar | "},
      {"from one to another at once",
       {Place("walker", {5, 1.5f}), Place("walker", {-1, -1}), stay},
       "walker+bar | walker-bar walker+lens | | "},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    Place("walker", {-5, -1.1f})();
    Enable("pond", true)();
    Enable("walker", true)();
    StepFrames();
    EXPECT_EQ(Frames(test.steps), test.frames);
  }
}

TEST_F(Contacts, AColliderMovedByAHandlerIsMetWhereItWentInTheSameTick) {
  // The walker's contacts are found before the pond's in each tick: what the walker's handler moves, the pond meets at
  // once, and the walker itself in the next tick.
  The<Collider>("walker")->TriggerEntered.Subscribe(&stage, [&](const Ref<Collider>& other) {
    if (other->GetNode().Name() == "pond") player.Find("lens")->SetPosition({20, 20});
  });
  The<Collider>("walker")->TriggerExited.Subscribe(&stage, [&](const Ref<Collider>& other) {
    if (other->GetNode().Name() == "pond") player.Find("lens")->SetPosition({0.5f, 0.5f});
  });
  StepFrames();
  EXPECT_EQ(Frames({Place("walker", {1, 1}), stay, Place("walker", {1.8f, 1.95f}), stay}),
            "walker+lens walker+pond pond-lens pond+walker | walker-lens | "
            "walker-pond pond-walker pond+lens | walker+lens | ");
}

TEST_F(Widgets, AColliderIsMetWhereverAChangeToItOrAboveItTookItWhetherOrNotTheFrameWasDrawnSince) {
  // A swimmer stands still below a bar that floats on a raft, or by a dock; in world units, the bar lies across
  // (0..2, -0.2..0) and the swimmer covers (0.95..1.05, -0.8..-0.6).
  constexpr const char* qml = R"(World {
    Item { objectName: "raft"; width: 200; height: 20
      transform: Translate { objectName: "drift" }
      Collider { objectName: "bar"; width: 200; height: 20; round: true; isTrigger: true }
    }
    Item { objectName: "dock"; y: 50 }
    Collider { objectName: "swimmer"; x: 95; y: 60; width: 10; height: 20 }
  })";
  using Change = std::function<void(QQuickItem & raft, QQuickItem & bar)>;
  struct Case {
    const char* what;
    std::vector<Change> changes;
    std::string frames;
  };
  const Case cases[] = {
      {"the raft moved", {[](QQuickItem& raft, QQuickItem&) { raft.setY(50); }}, "+bar | "},
      {"the raft scaled", {[](QQuickItem& raft, QQuickItem&) { raft.setScale(7); }}, "+bar | "},
      {"the raft turned", {[](QQuickItem& raft, QQuickItem&) { raft.setRotation(90); }}, "+bar | "},
      {"the raft's transform",
       {[](QQuickItem& raft, QQuickItem&) { raft.findChild<QObject*>("drift")->setProperty("y", 50); }},
       "+bar | "},
      {"the bar taken to the dock",
       {[this](QQuickItem&, QQuickItem& bar) { bar.setParentItem(&player.Find("dock")->Item()); }},
       "+bar | "},
      {"the bar grown", {[](QQuickItem&, QQuickItem& bar) { bar.setHeight(80); }}, "+bar | "},
      {"the bar's new points",
       {[](QQuickItem&, QQuickItem& bar) {
         bar.setProperty("points", QVariantList{QPointF(0, 0), QPointF(200, 0), QPointF(100, 80)});
       }},
       "+bar | "},
      // The swimmer stands in the corner of the round bar's square, and in the bar once it is square.
      {"the bar no longer round",
       {[](QQuickItem&, QQuickItem& bar) {
          bar.setHeight(80);
          bar.setX(100);
        },
        [](QQuickItem&, QQuickItem& bar) { bar.setProperty("round", false); },
        [](QQuickItem& raft, QQuickItem&) { raft.setX(100); }},
       "| +bar | -bar | "},
  };
  for (const bool drawn : {false, true}) {
    for (const Case& test : cases) {
      SCOPED_TRACE(fmt::format("{}, {}", test.what, drawn ? "drawn since" : "not drawn yet"));
      const Ref<Node> world = Show(qml);
      The<Collider>("swimmer")->TriggerEntered.Subscribe(
          &stage, [&](const Ref<Collider>& other) { trace += "+" + other->GetNode().Name() + " "; });
      The<Collider>("swimmer")->TriggerExited.Subscribe(
          &stage, [&](const Ref<Collider>& other) { trace += "-" + other->GetNode().Name() + " "; });
      // Drawn, so that Qt has nothing marked when the shapes are first found.
      Screen::Capture();
      StepFrames();
      trace.clear();
      std::string frames;
      for (const Change& change : test.changes) {
        change(player.Find("raft")->Item(), player.Find("bar")->Item());
        if (drawn) Screen::Capture();
        StepFrames();
        frames += std::exchange(trace, "") + "| ";
        Screen::Capture();
      }
      EXPECT_EQ(frames, test.frames);
      world->Destroy();
      StepFrames();
    }
  }
}

/// A collider keeps where it stands in its world's item from one search to the next, while the camera moves that item
/// about. Whatever moves, below the world or above it, and whether or not a frame was drawn since, what it kept finds
/// it just where a collider made afresh in its place is found, to the bit.
TEST_F(Widgets, AColliderKeptFromEarlierSearchesStandsWhereAFreshOneFindsItHoweverThingsMove) {
  Show(R"(ScreenCanvas {
    World { objectName: "map"
      Item { objectName: "raft"; x: 30; y: -40
        transform: Translate { objectName: "drift" }
        Collider { objectName: "bar"; x: -100; width: 200; height: 20; isTrigger: true }
      }
      Collider { objectName: "swimmer"; x: 95; y: 60; width: 10; height: 20 }
    }
  })");
  const Ref<Camera> camera = player.Find("map")->GetComponent<Camera>();
  QQuickItem& raft = player.Find("raft")->Item();
  QQuickItem& bar = player.Find("bar")->Item();
  QObject& drift = *raft.findChild<QObject*>("drift");
  const Ref<Collider> kept = The<Collider>("bar");
  // Listened to, so that it searches every frame and keeps what it finds.
  The<Collider>("swimmer")->TriggerEntered.Subscribe(&stage, [](const Ref<Collider>&) {});
  std::mt19937 random(40);
  const auto between = [&](double from, double to) { return std::uniform_real_distribution(from, to)(random); };
  const std::vector<std::function<void()>> moves{
      [&] { camera->SetPosition({static_cast<float>(between(-3, 3)), static_cast<float>(between(-3, 3))}); },
      [&] { camera->SetOrthographicSize(static_cast<float>(between(2, 8))); },
      [&] { raft.setPosition({between(-300, 300), between(-300, 300)}); },
      [&] { raft.setScale(between(0.5, 2)); },
      [&] { raft.setRotation(between(0, 360)); },
      [&] { drift.setProperty("x", between(-50, 50)); },
      [&] { bar.setWidth(between(50, 300)); },
  };
  int differing = 0;
  for (int move = 0; move < 300; ++move) {
    moves[random() % moves.size()]();
    if (random() % 3 == 0) Screen::Capture();
    if (random() % 2 == 0) StepFrames();
    const Rect before = kept->Bounds();
    const Ref<Node> fresh =
        Show(fmt::format(R"(Collider {{ x: {}; width: {}; height: 20; isTrigger: true }})", bar.x(), bar.width()),
             player.Find("raft"));
    const Rect found = fresh->GetComponent<Collider>()->Bounds();
    const Rect after = kept->Bounds();
    if (before.Min != found.Min || before.Size != found.Size || after.Min != found.Min || after.Size != found.Size) {
      ++differing;
    }
    fresh->Destroy();
  }
  EXPECT_EQ(differing, 0);
}

TEST_F(World, AColliderTakesTheShapeOfItsNewPoints) {
  const Vector2 corner = player.Find("walker")->Position();
  EXPECT_THAT(Collider::OverlapPoint(corner + Vector2{0.1f, -0.05f}), Contains(The<Collider>("walker")));
  player.Find("walker")->Item().setProperty("points", QVariantList{QPointF(0, 0), QPointF(-20, 0), QPointF(-10, 20)});
  EXPECT_THAT(Collider::OverlapPoint(corner + Vector2{0.1f, -0.05f}), Not(Contains(The<Collider>("walker"))));
  EXPECT_THAT(Collider::OverlapPoint(corner + Vector2{-0.1f, -0.05f}), Contains(The<Collider>("walker")));
}

TEST_F(World, WhatMovesIsDrawnByItsYAmongWhatItOverlapsAndKeepsItsZOtherwise) {
  Show(R"(Item {
    Item { objectName: "tree"; y: 100; z: 100; Item { x: -20; y: -60; width: 40; height: 60 } }
    Item { objectName: "bench"; x: 500; y: 50; z: 50; Item { x: -20; y: -20; width: 40; height: 20 } }
    Item { objectName: "stroller"; Item { x: -10; y: -30; width: 20; height: 30 } DrawnByY {} }
  })");
  const Ref<Node> walker = player.Find("stroller"), tree = player.Find("tree");
  // In the item's units, which point down.
  const auto walkTo = [&](float x, float y) {
    walker->SetLocalPosition({x, -y});
    StepFrames();
    return walker->Item().z();
  };
  EXPECT_EQ(walker->Item().z(), 0);
  // Past the bench's y, but far from it: nothing to reorder.
  EXPECT_EQ(walkTo(0, 60), 0);
  // In front of the tree once its feet are below the tree's.
  EXPECT_EQ(walkTo(0, 90), 0);
  EXPECT_EQ(walkTo(0, 110), 110);
  EXPECT_EQ(walkTo(0, 130), 110);
  // Beside the bench, above its y: behind it.
  EXPECT_EQ(walkTo(495, 40), 40);
  EXPECT_EQ(walkTo(495, 45), 40);
  // Hidden things are not in the way.
  tree->Item().setVisible(false);
  EXPECT_EQ(walkTo(0, 130), 40);
  // Something whose depth changed is in the way where it stands now.
  tree->Item().setVisible(true);
  EXPECT_EQ(walkTo(0, 60), 40) << "the tree's depth lies beyond";
  tree->Item().setZ(45);
  EXPECT_EQ(walkTo(0, 70), 70) << "now the tree's depth lies between";
}

TEST_F(World, WhatMovesIsMeasuredAsItIsDrawnWhereverItsPlaceIsScaledOrMirrored) {
  Show(R"(Item {
    x: 300; y: 200; scale: 0.7
    Item {
      objectName: "map"; rotation: 90
      Item { objectName: "lamp"; x: -40; y: 100; z: 100; Item { x: -5; y: -60; width: 10; height: 60 } }
      Item {
        id: cart; objectName: "cart"; property real facing: 1; transform: Scale { xScale: cart.facing }
        Item { x: 10; y: -30; width: 40; height: 30 }
        DrawnByY {}
      }
    }
  })");
  const Ref<Node> cart = player.Find("cart");
  const auto moveTo = [&](float y) {
    cart->Item().setY(y);
    StepFrames();
    return cart->Item().z();
  };
  // Drawn to its right, it passes the lamp on its left without a change of order.
  EXPECT_EQ(moveTo(120), 0);
  // Facing the other way, it is drawn over the lamp, and in front of it below the lamp's foot.
  cart->Item().setProperty("facing", -1);
  EXPECT_EQ(moveTo(125), 125);
  EXPECT_EQ(moveTo(90), 90) << "behind it above";
}

TEST_F(World, FingersTellTapsFromDragsAndTheWorldFromTheUi) {
  Show(R"(SlabButton { objectName: "menu" })");
  The<Button>("sign")->Clicked.Subscribe(&stage, Note("sign"));
  Input::FingerDown().Subscribe(&stage,
                                [&](const Finger& finger) { trace += finger.StartedOverGui ? "gui " : "world "; });
  Input::FingerTap().Subscribe(&stage, Note("tap"));
  Input::Pinched().Subscribe(&stage, [&](float spread, Vector2) { trace += spread > 1 ? "spread " : "pinch "; });
  Input::BackPressed().Subscribe(&stage, Note("back"));

  player.Tap("menu");
  player.Tap("sign");
  player.Drag(Middle("sign"), Middle("sign") + Vector2{60, 0}, 100ms);
  player.TurnWheel({640, 360}, -1);
  player.TurnWheel(Middle("menu"), 1);
  player.PressBack();

  EXPECT_EQ(trace, "gui tap world tap sign world pinch back ");
}

TEST_F(Widgets, TheBackKeyGoesToTheTakerInFrontAndOnBehindItOnlyWhenThatDoesNotTakeIt) {
  bool frontTakes = true;
  const Input::BackKeyTaker behind{&stage, [&] {
                                     trace += "behind ";
                                     return true;
                                   }};
  auto frontOwner = std::make_unique<Scope>();
  const Input::BackKeyTaker front{*frontOwner, [&] {
                                    trace += "front ";
                                    return frontTakes;
                                  }};
  Input::BackPressed().Subscribe(&stage, Note("back"));
  Input::TakeBackKey(behind);
  Input::TakeBackKey(front);

  player.PressBack();
  frontTakes = false;
  player.PressBack();
  // What comes to the front again takes the key first.
  Input::TakeBackKey(behind);
  frontTakes = true;
  player.PressBack();
  // A taker goes with its owner, or when it lets go.
  Input::TakeBackKey(front);
  frontOwner.reset();
  player.PressBack();
  Input::ReleaseBackKey(behind);
  player.PressBack();
  EXPECT_EQ(trace, "front back front behind back behind back behind back back ");
}

TEST_F(World, AFingerKnowsTheLayerItCameDownOnWhenItIsHeldAndWhetherItIsLiftedAsATap) {
  Show(R"(SlabButton { objectName: "menu"; Sorted { layer: "PopUp" } })");
  std::vector<Finger> downs, olds, ups;
  int sets = 0;
  Input::FingerDown().Subscribe(&stage, [&](const Finger& finger) { downs.push_back(finger); });
  Input::FingerOld().Subscribe(&stage, [&](const Finger& finger) { olds.push_back(finger); });
  Input::FingerSet().Subscribe(&stage, [&](const Finger&) { ++sets; });
  Input::FingerUp().Subscribe(&stage, [&](const Finger& finger) { ups.push_back(finger); });

  player.TapAt(Middle("menu"));
  player.Hold(Middle("sign") + Vector2{0, 200}, 1s);
  ASSERT_EQ(downs.size(), 2u);
  EXPECT_EQ(downs[0].SortingLayerStartedOn, static_cast<int>(SortingLayer::PopUp));
  EXPECT_EQ(downs[1].SortingLayerStartedOn, Finger::NoSortingLayer);
  EXPECT_TRUE(downs[1].IsLongClickEligible);
  ASSERT_EQ(olds.size(), 1u);
  EXPECT_GE(olds[0].Age(), Finger::HoldTime);
  EXPECT_GE(sets, 50);
  ASSERT_EQ(ups.size(), 2u);
  EXPECT_TRUE(ups[0].Tap);
  EXPECT_FALSE(ups[0].Old);
  EXPECT_FALSE(ups[1].Tap);
  EXPECT_TRUE(ups[1].Old);

  // What a handler writes into the record of a finger stays with it until it is lifted.
  Input::FingerDown().Subscribe(
      &stage, [](const Finger& finger) { Input::FindFinger(finger.Id)->IsLongClickEligible = false; });
  player.TapAt(Middle("sign") + Vector2{0, 200});
  EXPECT_FALSE(ups.back().IsLongClickEligible);
}

TEST(Fingers, TheirCentreAndSpreadAreMeasuredAgainstThePreviousFrame) {
  const auto finger = [](Vector2 before, Vector2 now) {
    return Finger{.LastScreenPosition = before, .ScreenPosition = now};
  };
  const std::vector<Finger> apart{finger({90, 0}, {80, 10}), finger({110, 0}, {120, 10})};
  EXPECT_EQ(Input::ScreenCentre(apart), (Vector2{100, 10}));
  EXPECT_EQ(Input::LastScreenCentre(apart), (Vector2{100, 0}));
  EXPECT_FLOAT_EQ(Input::PinchScale(apart), 2);
  EXPECT_FLOAT_EQ(Input::PinchScale({apart[0]}), 1);
  EXPECT_FLOAT_EQ(Input::PinchScale({}), 1);
  EXPECT_EQ(Input::ScreenCentre({}), (Vector2{}));
}

TEST(Fingers, DistancesAreScaledToTheReferenceDensityUnlessTheScreensIsUnknown) {
  EXPECT_FLOAT_EQ(Input::ScalingFactorFor(Input::ReferenceDpi * 2), 0.5f);
  EXPECT_FLOAT_EQ(Input::ScalingFactorFor(Input::ReferenceDpi), 1);
  for (const float unknown : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_FLOAT_EQ(Input::ScalingFactorFor(unknown), 1) << unknown;
  }
}

}  // namespace
}  // namespace Testing
