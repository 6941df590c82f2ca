/*
 * Plays the game as a person would, by sending Qt input events to the stage's window and stepping
 * frames so that the game responds. Paths of names separated by slashes are resolved against the
 * tree of shown items, and waits step frames until a condition holds or throw when the limit
 * passes. Taps by path first go through Obstacle, which says why a press would not arrive;
 * gestures given by position are sent unchecked. Positions come in screen coordinates and are
 * turned into window coordinates just before an event is built. Screenshots also run the layout
 * checks on what they show.
 */
#include "support/stage/Player.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QQuickWindow>
#include <map>

#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include "platform/host/Screen.h"
#include "platform/host/Stage.h"
#include "platform/qt/Conversions.h"
#include "platform/qt/ItemTree.h"
#include "platform/storage/Files.h"
#include "platform/text/Strings.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/SlabItem.h"
#include "support/stage/Layout.h"

namespace Testing {
namespace {

// The names need not be direct parents and children: each is looked for below the item that
// matched the one before. No names left means that the whole path has matched, and `root` is the
// answer.
QQuickItem* FindBelow(QQuickItem& root, std::span<const std::string> names) {
  if (names.empty()) return &root;
  // Looked for after every frame of a wait, in a tree of thousands of items: it must cost little.
  QQuickItem* found = nullptr;
  // A false answer makes the search go on, so a match whose subtree lacks the rest of the path is
  // passed over. For "Panel/Close", with two shown items named Panel and Close under the second,
  // the first is tried and left.
  FirstShownNamed(root, ToQt(names.front()), [&](QQuickItem& item) {
    found = FindBelow(item, names.subspan(1));
    return found != nullptr;
  });
  return found;
}

/// The first shown item of Qt's own class `qtClass` (Qt's controls have no names) whose text is `text`, or none.
QQuickItem* FindQtItem(const char* qtClass, std::string_view text) {
  const QString wanted = ToQt(text);
  QQuickItem* found = nullptr;
  AnyShownInSubtree(Stage::Current().Root(), [&](QQuickItem& item) {
    // `inherits` also accepts subclasses, so asking for the abstract button finds its concrete
    // kinds. The text must match whole.
    if (item.inherits(qtClass) && item.property("text").toString() == wanted) found = &item;
    return found != nullptr;
  });
  return found;
}

/// Why a tap on the node would not work; empty if it would.
std::string Obstacle(const Ref<Node>& node) {
  // The order matters: a missing node must be caught before it is dereferenced, and the press
  // target is worth asking for only at a point inside the window.
  if (!node) return "it is not there";
  // An item without this property gives an invalid variant, which does not equal false, so it
  // passes.
  if (node->Item().property("interactable") == QVariant(false)) return "it is not interactable";
  const Vector2 middle = node->ScreenRect().Center();
  if (!Rect{{}, Screen::Size()}.Contains(middle)) return "it is off screen";

  QQuickItem* target = PressTargetAt(ToWindow(middle));
  // Nothing takes a press here, yet a node that blocks input still counts as tappable.
  if (target == nullptr) return node->BlocksInput() ? "" : "it takes no input";
  // The press may land on a child of the node, such as the part of a widget that handles input,
  // and that counts as reaching it.
  if (AnyInSubtree(node->Item(), [&](const QQuickItem& item) { return &item == target; })) return "";
  while (target->objectName().isEmpty() && ParentOf(*target) != nullptr) target = ParentOf(*target);
  return "it is covered by " + target->objectName().toStdString();
}

// Events carry the game's unscaled clock in milliseconds, so that whatever measures a gesture's
// speed or length sees the time that the stepped frames took. Delivery is done when this returns,
// so callers may keep the event on the stack.
void Send(QInputEvent& event) {
  event.setTimestamp(static_cast<quint64>(Time::Unscaled() / 1ms));
  QGuiApplication::sendEvent(&Stage::Current().Window(), &event);
}

// Qt wants both the button that caused the event and the buttons down after it. A move is caused
// by none but has the left one held, and a release leaves none held. So a move sent from here is
// always part of a drag.
void SendMouse(QEvent::Type type, Vector2 screen) {
  const QPointF at = ToWindow(screen);
  QMouseEvent event(type, at, at, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  Send(event);
  StepFrames();
}

/// As the desktop hands a key to the game: to its window, which has the focus then, through Qt's shortcuts first, and
/// from the window on to the item that has the focus (the field being typed in, or a dialog of Qt's own).
void SendKey(Qt::Key key, const QString& text = {}) {
  using Delivery = QWindowSystemInterface::SynchronousDelivery;
  QWindow& window = Stage::Current().Window();
  // Key events are passed on to the focus object, so the window must be active before the first
  // key.
  if (QGuiApplication::focusWindow() != &window) QWindowSystemInterface::handleWindowActivated<Delivery>(&window);
  for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QWindowSystemInterface::handleKeyEvent<Delivery>(&window, static_cast<ulong>(Time::Unscaled() / 1ms), type, key,
                                                     Qt::NoModifier, text);
  }
  StepFrames();
}

/// The widgets of the kind that are active, shown and not covered.
template <class TWidget>
std::vector<Ref<Node>> Tappable() {
  // Obstacle judges by the node's rectangle on screen, which has to be up to date before the first
  // widget is looked at.
  Node::ForceLayout();
  std::vector<Ref<Node>> tappable;
  for (const Ref<TWidget>& widget : Node::Of(&Stage::Current().Root())->GetComponentsInChildren<TWidget>()) {
    const Ref<Node> node = &widget->GetNode();
    if (node->IsActiveInHierarchy() && node->Item().isVisible() && Obstacle(node).empty()) tappable.push_back(node);
  }
  return tappable;
}

}  // namespace

Ref<Node> Player::Find(std::string_view path) const {
  return Node::Of(FindBelow(Stage::Current().Root(), Split(path, '/')));
}

// Throws when the limit passes, which ends the test with the path in its message, so callers may
// use the node without checking it.
Ref<Node> Player::WaitFor(std::string_view path, Seconds limit) const {
  if (!StepUntil([&] { return Sees(path); }, limit)) throw std::runtime_error(fmt::format("{} did not appear", path));
  return Find(path);
}

void Player::WaitUntilGone(std::string_view path, Seconds limit) const {
  if (!StepUntil([&] { return !Sees(path); }, limit)) throw std::runtime_error(fmt::format("{} did not go", path));
}

// Labels that are inactive or empty are left out, so that they add no stray spaces: "Coins", ""
// and "120" give "Coins 120".
std::string Player::TextOf(std::string_view path) const {
  std::vector<std::string> texts;
  for (const Ref<Label>& label : WaitFor(path)->GetComponentsInChildren<Label>()) {
    if (label->GetNode().IsActiveInHierarchy() && !label->Text().empty()) texts.push_back(label->Text());
  }
  return Join(texts, " ");
}

// Searches level by level, so the slab nearest to the node wins, the node itself first, and on one
// level the earlier child. The colour comes as "#rrggbb", without its alpha; with no slab in the
// subtree the answer is empty.
std::string Player::ColourOf(std::string_view path) const {
  std::vector<QQuickItem*> level{&WaitFor(path)->Item()};
  while (!level.empty()) {
    std::vector<QQuickItem*> below;
    for (QQuickItem* item : level) {
      if (const auto* slab = qobject_cast<SlabItem*>(item)) {
        return slab->property("color").value<QColor>().name().toStdString();
      }
      for (QQuickItem* child : item->childItems()) below.push_back(child);
    }
    level = std::move(below);
  }
  return {};
}

std::vector<Ref<Node>> Player::TappableButtons() const { return Tappable<Button>(); }

std::vector<Ref<Node>> Player::TappableFields() const { return Tappable<InputField>(); }

bool Player::CanTap(std::string_view path) const {
  Node::ForceLayout();
  return Obstacle(Find(path)).empty();
}

void Player::Tap(std::string_view path, Seconds limit) const { TapAt(Reach(path, limit)); }

// Waits until a tap would work and gives the point to tap. The centre is read again after the
// wait, because the node may have moved while frames passed. On a timeout Obstacle is asked once
// more, to name the reason in the error.
Vector2 Player::Reach(std::string_view path, Seconds limit) const {
  Node::ForceLayout();
  if (!StepUntil([&] { return Obstacle(Find(path)).empty(); }, limit)) {
    throw std::runtime_error(fmt::format("Cannot tap {}: {}", path, Obstacle(Find(path))));
  }
  return Find(path)->ScreenRect().Center();
}

void Player::TapAt(Vector2 screen) const {
  Press(screen);
  Release(screen);
}

// Does not wait, and answers false when the button is absent or disabled. Whether something covers
// it is not checked.
bool Player::TapQtButton(std::string_view text) const {
  QQuickItem* const button = FindQtItem("QQuickAbstractButton", text);
  if (button == nullptr || !button->isEnabled()) return false;
  // The scene position is that of the window, while TapAt takes screen coordinates and converts
  // them back.
  TapAt(ToScreen(button->mapToScene(button->boundingRect().center())));
  return true;
}

bool Player::SeesQtText(std::string_view text) const { return FindQtItem("QQuickText", text) != nullptr; }

void Player::Press(Vector2 screen) const { SendMouse(QEvent::MouseButtonPress, screen); }

void Player::Release(Vector2 screen) const { SendMouse(QEvent::MouseButtonRelease, screen); }

void Player::Move(Vector2 screen) const { SendMouse(QEvent::MouseMove, screen); }

void Player::Drag(Vector2 fromScreen, Vector2 toScreen, Seconds duration) const {
  SendMouse(QEvent::MouseButtonPress, fromScreen);
  // About one move for each frame of the duration, but at least two, so that even a very short
  // drag passes through a point between its ends. With four steps the moves land at a quarter,
  // half, three quarters and the whole way. The press and the release step frames of their own on
  // top.
  const int steps = std::max(2, static_cast<int>(duration / FrameLength));
  for (int step = 1; step <= steps; ++step) {
    SendMouse(QEvent::MouseMove, Lerp(fromScreen, toScreen, static_cast<float>(step) / static_cast<float>(steps)));
  }
  SendMouse(QEvent::MouseButtonRelease, toScreen);
}

// All three events arrive before a frame is stepped, unlike in Drag, so the game first gets to run
// when the finger has already lifted.
void Player::Flick(Vector2 fromScreen, Vector2 toScreen) const {
  for (const auto& [type, screen] :
       {std::pair{QEvent::MouseButtonPress, fromScreen}, std::pair{QEvent::MouseMove, toScreen},
        std::pair{QEvent::MouseButtonRelease, toScreen}}) {
    const QPointF at = ToWindow(screen);
    QMouseEvent event(type, at, at, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    Send(event);
  }
  StepFrames();
}

// Expects the button to be held already, from an earlier Press, and leaves it held again, so the
// caller must still Release. The lift and the new press reach the game with no frame between them.
void Player::LiftAndPress(Vector2 liftScreen, Vector2 pressScreen) const {
  for (const auto& [type, screen] :
       {std::pair{QEvent::MouseMove, liftScreen}, std::pair{QEvent::MouseButtonRelease, liftScreen},
        std::pair{QEvent::MouseMove, pressScreen}, std::pair{QEvent::MouseButtonPress, pressScreen}}) {
    const QPointF at = ToWindow(screen);
    // Tells the move that still drags to the lifting point from the one that travels to the next
    // press with nothing held.
    const bool held = type != QEvent::MouseButtonRelease && screen == liftScreen;
    QMouseEvent event(type, at, at, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      held || type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    Send(event);
  }
  StepFrames();
}

void Player::TurnWheel(Vector2 screen, int notches) const {
  // Qt counts the wheel in eighths of a degree, 120 to a notch, so two notches send 240. Negative
  // notches turn the other way.
  QWheelEvent event(ToWindow(screen), ToWindow(screen), {}, {0, notches * QWheelEvent::DefaultDeltasPerStep},
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  Send(event);
  StepFrames();
}

void Player::Pinch(Vector2 centreScreen, float fromDistance, float toDistance, Seconds duration) const {
  // Static, because Qt may refer to the device after an event has been handled, and so that
  // successive pinches come from the same screen.
  static QPointingDevice touchScreen("touchScreen", 1, QInputDevice::DeviceType::TouchScreen,
                                     QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 2, 0);
  const auto send = [&](QEvent::Type type, QEventPoint::State state, float distance) {
    QList<QEventPoint> points;
    for (const int id : {1, 2}) {
      // The fingers lie level, half the distance to either side of the centre: 200 apart puts them
      // at -100 and +100. Their ids stay the same from event to event, which lets Qt follow each
      // finger.
      const QPointF at = ToWindow(centreScreen + Vector2{(id == 1 ? -0.5f : 0.5f) * distance, 0});
      points.append(QEventPoint(id, state, at, at));
    }
    QTouchEvent event(type, &touchScreen, Qt::NoModifier, points);
    Send(event);
    StepFrames();
  };
  send(QEvent::TouchBegin, QEventPoint::State::Pressed, fromDistance);
  const int steps = std::max(2, static_cast<int>(duration / FrameLength));
  for (int step = 1; step <= steps; ++step) {
    const float share = static_cast<float>(step) / static_cast<float>(steps);
    send(QEvent::TouchUpdate, QEventPoint::State::Updated, fromDistance + (toDistance - fromDistance) * share);
  }
  send(QEvent::TouchEnd, QEventPoint::State::Released, toDistance);
}

void Player::Hold(Vector2 screen, Seconds duration) const {
  Press(screen);
  StepFor(duration);
  Release(screen);
}

void Player::Type(std::string_view path, std::string_view text) const { TypeAt(Reach(path), text); }

void Player::TypeAt(Vector2 screen, std::string_view text) const {
  TapAt(screen);
  // The tap may put the cursor inside text that is already there; End moves it behind, so that the
  // new text is appended.
  SendKey(Qt::Key_End);
  // The whole text goes in as one key press, not letter by letter.
  SendKey(Qt::Key_unknown, ToQt(text));
}

void Player::PressBack() const { SendKey(Qt::Key_Escape); }

void Player::PressEnter() const { SendKey(Qt::Key_Return); }

void Player::Screenshot(std::string_view name) const {
  // One test's picture must not overwrite another's. Within one run of a test program each name keeps the test that
  // saved it first.
  static std::map<std::string, std::string, std::less<>> savedBy;
  if (const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info()) {
    const std::string saver = fmt::format("{}.{}", test->test_suite_name(), test->name());
    // Keeps the entry that is there if the name is taken, so a test may save over its own picture,
    // while another test's name gives a failure.
    const auto [first, isNew] = savedBy.try_emplace(std::string(name), saver);
    if (!isNew && first->second != saver) ADD_FAILURE() << first->second << " saves the screenshot " << name << " too";
  }
  // Drops the last three parts of the program's path: w/a/b/program gives w.
  const Path builds = Paths::Program().parent_path().parent_path().parent_path();
  Stage::Current().Layout();
  const QImage pixels = Stage::Current().Window().grabWindow();
  // People look at these, and nothing reads them back: zlib's quickest level (which Qt's PNG writer takes for a quality
  // of 80) packs the same pixels in less than half the default level's time, into a file about a tenth larger.
  QBuffer png;
  pixels.save(&png, "PNG", 80);
  // Written before the checks below, so that a picture with faults is there to look at. The faults
  // are non-fatal failures, and all of them are reported.
  Files::Write(builds / "screenshots" / fmt::format("{}.png", name), png.data().toStdString());
  if (checksTexts) {
    for (const std::string& fault : FaultsOfTheTexts()) ADD_FAILURE() << name << ": " << fault;
    for (const std::string& fault : FaultsOfTheWindows(opensOverOthers)) ADD_FAILURE() << name << ": " << fault;
  }
}

}  // namespace Testing
