/*
 * Turns finger events into calls on the one registered record that best matches what lies under
 * the finger. A touch runs a query through the camera, the hits are matched against the
 * registrations, and the winner is called with its components. A tap does this in a single step. A
 * long press chooses its winner when the finger comes down and keeps it, with its components and
 * the finger's id, for the later events. Those events therefore reach the same record even if the
 * finger has slid off the object.
 */
#include "clubhouse/map/InputTapSystem.h"

#include <cmath>

#include "platform/world/Collider.h"

using Plumtide::Scenes::Clubhouse::UI::Components::Map::Domain::ILongPressable;
using Plumtide::Scenes::Clubhouse::UI::Components::Map::Domain::ITapableInfo;

namespace Plumtide::Scenes::Clubhouse::UI::Components::Map {
namespace {

// Gives a pointer into the vector's own entry, or null for a type that was never added. Adding
// another type may move the entries, so the pointer must not be kept across that.
template <class Record>
auto* FindIn(std::vector<Record>& map, TypeId type) {
  const auto found = std::ranges::find(map, type, &Record::Type);
  return found != map.end() ? &found->Records : nullptr;
}

// The finder is stored only when the type's entry is created; later calls for the same type ignore
// theirs. An entry stays in the map even after its last record has been erased.
template <class Record>
auto& FindOrAdd(std::vector<Record>& map, TypeId type, auto finder) {
  if (auto* records = FindIn(map, type)) return *records;
  return map.push_back({type, finder, {}}), map.back().Records;
}

}  // namespace

std::vector<std::shared_ptr<ITapableInfo>>& InputTapSystem::TapList(TypeId type, ComponentFinder finder) {
  return FindOrAdd(_tapActionMap, type, finder);
}

std::vector<std::shared_ptr<ITapableInfo>>* InputTapSystem::FindTapList(TypeId type) {
  return FindIn(_tapActionMap, type);
}

std::vector<std::shared_ptr<ILongPressable>>& InputTapSystem::LongPressList(TypeId type, ComponentFinder finder) {
  return FindOrAdd(_longPressActionMap, type, finder);
}

std::vector<std::shared_ptr<ILongPressable>>* InputTapSystem::FindLongPressList(TypeId type) {
  return FindIn(_longPressActionMap, type);
}

void InputTapSystem::OnEnable() {
  _raycastHits.reserve(MaximumHits);
  Input::FingerTap().Subscribe(_fingerEvents, [this](const Finger& finger) { OnTap(finger); });
  Input::FingerDown().Subscribe(_fingerEvents, [this](const Finger& finger) { OnFingerDown(finger); });
  Input::FingerOld().Subscribe(_fingerEvents, [this](const Finger& finger) { OnFingerOld(finger); });
  Input::FingerSet().Subscribe(_fingerEvents, [this](const Finger& finger) { OnFingerSet(finger); });
  Input::FingerUp().Subscribe(_fingerEvents, [this](const Finger& finger) { OnFingerUp(finger); });
}

// The list is cleared before the camera is checked, so without a camera the old hits are gone and
// nothing can be chosen.
void InputTapSystem::Hit(Vector2 screen) {
  _raycastHits.clear();
  if (!_camera) return;
  for (const Ref<Collider>& collider : Collider::OverlapPoint(_camera->ScreenToWorld(screen), *_layerMask)) {
    if (_raycastHits.size() == MaximumHits) break;
    _raycastHits.emplace_back(&collider->GetNode());
  }
}

// Each type's finder runs over all hits, and a component reached through several colliders is
// counted once. A type with no component under the finger is skipped, whatever the priority of its
// records.
template <class Record>
InputTapSystem::Choice<Record> InputTapSystem::Choose(const std::vector<Registrations<Record>>& map) const {
  Choice<Record> choice;
  for (const Registrations<Record>& registrations : map) {
    std::vector<Ref<Component>> components;
    for (const Ref<Node>& hit : _raycastHits) {
      const Ref<Component> component = hit ? registrations.Finder(*hit) : Ref<Component>();
      if (component && std::ranges::count(components, component) == 0) components.push_back(component);
    }
    if (components.empty()) continue;
    for (const auto& record : registrations.Records) {
      // The strict comparison keeps the earlier record on a tie, in the order of this walk: types
      // by their first registration, then records within a type. If A registers with 1, B with 5
      // and A again with 5, A's second record wins over B's when both are hit.
      if (!choice.Chosen || record->Priority() > choice.Chosen->Priority()) {
        choice.Chosen = record;
        choice.Components = components;
      }
    }
  }
  return choice;
}

// Fingers on the UI are the UI's.
void InputTapSystem::OnTap(const Finger& finger) {
  if (finger.StartedOverGui) return;
  Hit(finger.ScreenPosition);
  const Choice<ITapableInfo> choice = Choose(_tapActionMap);
  // The local choice shares ownership of the record, so a callback may unregister itself while it
  // runs.
  if (choice.Chosen) choice.Chosen->InvokeCallback(choice.Components);
}

void InputTapSystem::OnFingerDown(const Finger& finger) {
  if (!finger.IsLongClickEligible || _currentLongPressFinger || finger.StartedOverGui) return;
  // The finger takes the slot even if it hits nothing, so a second finger cannot begin a press
  // until this one is lifted.
  _currentLongPressFinger = finger.Id;
  Hit(finger.ScreenPosition);
  Choice<ILongPressable> choice = Choose(_longPressActionMap);
  _currentLongPressable = std::move(choice.Chosen);
  _currentLongPressComponents = std::move(choice.Components);
  if (_currentLongPressable) _currentLongPressable->InvokeFingerDownLongPress(_currentLongPressComponents, finger);
}

void InputTapSystem::OnFingerOld(const Finger& finger) {
  // An empty optional differs from any id, so this test also covers the case where no press is
  // held.
  if (!finger.IsLongClickEligible || _currentLongPressFinger != finger.Id || !_currentLongPressable) return;
  _currentLongPressable->InvokeStartLongPress(_currentLongPressComponents, finger);
}

void InputTapSystem::OnFingerSet(const Finger& finger) {
  if (!finger.IsLongClickEligible || _currentLongPressFinger != finger.Id) return;
  // A press ends for good once its finger has moved away or completed it.
  const auto loseEligibility = [&finger] {
    // The event's finger is const, so the flag is cleared on the input's own record, if it still
    // has one.
    if (Finger* record = Input::FindFinger(finger.Id)) record->IsLongClickEligible = false;
  };

  const Vector2 swipe = finger.ScaledSwipeDelta();
  // Both sides are squared to spare a root. At the default of 0.3 the limit is 0.09: a swipe of
  // (0.2, 0.2) gives 0.08 and goes on, while (0.2, 0.25) gives 0.1025 and ends the press.
  if (swipe.LengthSquared() >= *_holdMoveDeadZone * *_holdMoveDeadZone) {
    loseEligibility();
    // A swipe before the finger is old ends the press without a cancel call.
    if (finger.Old && _currentLongPressable) {
      _currentLongPressable->InvokeCancelLongPress(_currentLongPressComponents, finger);
      Clear();
    }
    return;
  }
  if (_currentLongPressable) _currentLongPressable->InvokeHoldingUpdate(_currentLongPressComponents, finger);
  if (finger.Age() >= Seconds(*_timeForHoldPress)) {
    // The frame that completes the press has already sent its holding update. Eligibility goes
    // first and the record is cleared afterwards, so lifting the finger does not cancel a
    // completed press.
    loseEligibility();
    if (_currentLongPressable) _currentLongPressable->InvokeLongPress(_currentLongPressComponents, finger);
    Clear();
  }
}

void InputTapSystem::OnFingerUp(const Finger& finger) {
  if (finger.Old && finger.IsLongClickEligible && _currentLongPressable) {
    _currentLongPressable->InvokeCancelLongPress(_currentLongPressComponents, finger);
    Clear();
  }
  if (_currentLongPressFinger == finger.Id) {
    _currentLongPressFinger.reset();
    Clear();
  }
}

// Leaves the finger's id in place, so the slot stays taken until that finger goes up.
void InputTapSystem::Clear() {
  _currentLongPressable = nullptr;
  _currentLongPressComponents.clear();
}

}  // namespace Plumtide::Scenes::Clubhouse::UI::Components::Map
