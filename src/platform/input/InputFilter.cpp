#include "platform/input/InputFilter.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <private/qquickitem_p.h>

#include "platform/core/FrameLoop.h"
#include "platform/host/Screen.h"
#include "platform/qt/Conversions.h"
#include "platform/qt/ItemTree.h"
#include "platform/scene/Node.h"

namespace Platform {
namespace {

constexpr int MouseId = -1;
/// How far a tap may slide, as a share of the screen's height.
constexpr float TapSlack = 0.04f;
constexpr float SpreadPerWheelNotch = 1.12f;

auto FindFinger(int id) { return std::ranges::find(Input::Fingers(), id, &Finger::Id); }

/// Where the desktop has no dialog of its own, Qt shows one of its own as a pop-up of the window. Its keys are its
/// own: Escape closes it, and the game behind it does not hear a back key.
bool AQtPopUpIsOpen(const QObject& window) {
  return std::ranges::any_of(window.children(), [](const QObject* child) {
    return child->inherits("QQuickPopup") && child->property("visible").toBool();
  });
}

/// Whether an item that Qt may find under the pointer, looking for the cursor to show, shows another than the arrow.
/// Qt looks through the visible items of the branches that hold a cursor; this looks through the same branches,
/// without asking where the pointer is.
bool MayShowAnotherCursor(QQuickItem& item) {
  const QQuickItemPrivate& d = *QQuickItemPrivate::get(&item);
  if (d.hasCursorHandler || (d.hasCursor && item.cursor().shape() != Qt::ArrowCursor)) return true;
  if (!d.subtreeCursorEnabled) return false;
  return std::ranges::any_of(d.childItems, [](QQuickItem* child) {
    const QQuickItemPrivate& c = *QQuickItemPrivate::get(child);
    return (c.subtreeCursorEnabled || c.hasCursorHandler) && child->isVisible() && MayShowAnotherCursor(*child);
  });
}

/// Whether Qt, handed a move of the mouse, would do anything with it. On every move Qt looks through the items under
/// the pointer: for the cursor to show, for items that follow the pointer without a press, and for handlers that watch
/// it, and it hands the move to the item that holds the pointer since its press. The map's drag and a mouse that
/// wanders over the hub are moves that nobody holds: while no item follows the pointer or watches it, no pop-up of
/// Qt's is open, and every cursor that an item may show is the arrow that the window shows already, the search finds
/// nothing to do.
bool AnItemWantsTheMove(const QObject& window, const QMouseEvent& event) {
  auto* quick = qobject_cast<QQuickWindow*>(const_cast<QObject*>(&window));
  if (quick == nullptr || event.deviceType() != QInputDevice::DeviceType::Mouse || AQtPopUpIsOpen(window)) return true;
  for (const QEventPoint& point : event.points()) {
    if (event.exclusiveGrabber(point) != nullptr || !event.passiveGrabbers(point).isEmpty()) return true;
  }
  QQuickItem& root = *quick->contentItem();
  const QQuickItemPrivate& d = *QQuickItemPrivate::get(&root);
  if (d.hoverEnabled || d.subtreeHoverEnabled) return true;
  return quick->cursor().shape() != Qt::ArrowCursor || MayShowAnotherCursor(root);
}

}  // namespace

InputFilter::InputFilter(QObject& window) {
  window.installEventFilter(this);
  FrameLoop::On(Phase::Update).Subscribe(_frames, [] { EachFrame(); });
  FrameLoop::On(Phase::EndOfFrame).Subscribe(_frames, [] {
    for (Finger& finger : Input::Fingers()) finger.LastScreenPosition = finger.ScreenPosition;
  });
}

InputFilter::~InputFilter() { Input::Fingers().clear(); }

bool InputFilter::eventFilter(QObject* window, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
      KeepTimesApart(static_cast<QPointerEvent&>(*event));
      OnMouse(static_cast<QMouseEvent&>(*event));
      break;
    case QEvent::MouseMove:
      KeepTimesApart(static_cast<QPointerEvent&>(*event));
      OnMouse(static_cast<QMouseEvent&>(*event));
      // A move that no item wants goes no further.
      return !AnItemWantsTheMove(*window, static_cast<QMouseEvent&>(*event));
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      KeepTimesApart(static_cast<QPointerEvent&>(*event));
      OnTouch(static_cast<QTouchEvent&>(*event));
      break;
    case QEvent::TouchCancel:
      while (!Input::Fingers().empty()) Release(Input::Fingers().back().Id, false);
      break;
    case QEvent::Wheel:
      OnWheel(static_cast<QWheelEvent&>(*event));
      break;
    case QEvent::KeyPress:
      if (const auto& key = static_cast<QKeyEvent&>(*event);
          key.key() == Qt::Key_Escape && !key.isAutoRepeat() && !AQtPopUpIsOpen(*window)) {
        Input::PressBack();
      }
      break;
    default:
      break;
  }
  return false;
}

// A quick drag on a desktop reaches the window as a press, one move and a release in the same millisecond, and a
// list drops a move that takes no time: it would not follow the drag at all.
void InputFilter::KeepTimesApart(QPointerEvent& event) {
  if (event.timestamp() <= _lastPointerTimestamp) event.setTimestamp(_lastPointerTimestamp + 1);
  _lastPointerTimestamp = event.timestamp();
}

void InputFilter::OnMouse(const QMouseEvent& event) {
  // Qt repeats as mouse events the touches that no item takes.
  if (event.deviceType() == QInputDevice::DeviceType::TouchScreen) return;
  Move(MouseId, event.position());
  if (event.button() != Qt::LeftButton) return;
  if (event.type() == QEvent::MouseButtonPress) Press(MouseId, event.position());
  if (event.type() == QEvent::MouseButtonRelease) Release(MouseId, true);
}

void InputFilter::OnTouch(const QTouchEvent& event) {
  // In the window's coordinates, whichever item the event is on its way to.
  for (const QEventPoint& point : event.points()) {
    Move(point.id(), point.scenePosition());
    if (point.state() == QEventPoint::Pressed) Press(point.id(), point.scenePosition());
    if (point.state() == QEventPoint::Released) Release(point.id(), true);
  }
}

void InputFilter::OnWheel(const QWheelEvent& event) {
  const Vector2 position = ToScreen(event.position());
  if (Input::IsOverGui(position)) return;
  const float notches = static_cast<float>(event.angleDelta().y()) / float{QWheelEvent::DefaultDeltasPerStep};
  Input::Pinched().RaiseGuarded(std::pow(SpreadPerWheelNotch, notches), position);
}

// Before the frame's updates, so that they see the fingers as they are in this frame.
void InputFilter::EachFrame() {
  std::vector<int> ids;
  for (const Finger& finger : Input::Fingers()) ids.push_back(finger.Id);
  for (const int id : ids) {
    Finger* finger = Input::FindFinger(id);
    if (finger == nullptr || finger->Old || finger->Age() < Finger::HoldTime) continue;
    finger->Old = true;
    Input::FingerOld().RaiseGuarded(Finger(*finger));
  }
  for (const int id : ids) {
    if (const Finger* finger = Input::FindFinger(id)) Input::FingerSet().RaiseGuarded(Finger(*finger));
  }
}

void InputFilter::Press(int id, QPointF inWindow) {
  Release(id, false);
  const Vector2 position = ToScreen(inWindow);
  QQuickItem* target = PressTargetAt(inWindow);
  const bool overGui = Input::IsOverGui(position);
  Finger finger{.Id = id,
                .StartScreenPosition = position,
                .LastScreenPosition = position,
                .ScreenPosition = position,
                .StartedAt = Time::Unscaled(),
                .StartedOverGui = overGui,
                .StartedOverWorldButton = !overGui && target != nullptr};
  if (overGui) finger.SortingLayerStartedOn = static_cast<int>(Node::Of(target)->GetSorting().Layer);
  Input::Fingers().push_back(finger);
  Input::FingerDown().RaiseGuarded(finger);
}

void InputFilter::Move(int id, QPointF inWindow) {
  const std::vector<Finger> before = Input::Fingers();
  const auto finger = FindFinger(id);
  if (finger == Input::Fingers().end() || finger->ScreenPosition == ToScreen(inWindow)) return;
  finger->ScreenPosition = ToScreen(inWindow);
  const std::vector<Finger> after = Input::Fingers();
  Input::FingerMoved().RaiseGuarded(Finger(*finger));

  if (after.size() != 2 || after[0].StartedOverGui || after[1].StartedOverGui) return;
  const auto spread = [](const std::vector<Finger>& pair) {
    return std::max(1.0f, Distance(pair[0].ScreenPosition, pair[1].ScreenPosition));
  };
  Input::Pinched().RaiseGuarded(spread(after) / spread(before),
                                (after[0].ScreenPosition + after[1].ScreenPosition) / 2);
}

void InputFilter::Release(int id, bool mayBeTap) {
  const auto found = FindFinger(id);
  if (found == Input::Fingers().end()) return;
  Finger finger = *found;
  Input::Fingers().erase(found);
  const bool stayed = Distance(finger.ScreenPosition, finger.StartScreenPosition) <= TapSlack * Screen::Size().Y;
  finger.Tap = mayBeTap && stayed && finger.Age() <= Finger::TapTime;
  Input::FingerUp().RaiseGuarded(finger);
  if (finger.Tap) Input::FingerTap().RaiseGuarded(finger);
}

}  // namespace Platform
