/*
 * Lets callers register typed callbacks for a component type and delivers taps and long presses to
 * them. The templates wrap each callback in a record behind a type-free interface, so records for
 * different types can share one map keyed by type id. A finder stored beside the records leads
 * from a hit node to the component of that type. When a record is invoked, it casts the untyped
 * components back to its own type before calling the handler. The non-template virtual methods
 * give the templates access to the lists, which the implementing component owns.
 */
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/TypeId.h"
#include "platform/input/Input.h"
#include "platform/scene/Wired.h"
#include "platform/world/Camera.h"
#include "platform/world/Collider.h"

namespace Plumtide::Scenes::Clubhouse::UI::Components::Map::Domain {

/// The components of one type that lie under a finger.
template <class T>
using Hits = std::vector<Ref<T>>;

// Hides the component type of a tap registration, so that records can be compared by priority and
// called without knowing it.
class ITapableInfo {
 public:
  virtual ~ITapableInfo() = default;
  virtual int Priority() const = 0;
  /// With the components of its own type among those given.
  virtual void InvokeCallback(const std::vector<Ref<Component>>& components) = 0;
};

// One record hears a whole press: finger down, then start once the finger is old, with holding
// updates along the way. The press ends in either the long press or a cancel, though one that ends
// before the finger is old gets neither.
class ILongPressable {
 public:
  virtual ~ILongPressable() = default;
  virtual int Priority() const = 0;
  virtual void InvokeFingerDownLongPress(const std::vector<Ref<Component>>& components, const Finger& finger) = 0;
  virtual void InvokeStartLongPress(const std::vector<Ref<Component>>& components, const Finger& finger) = 0;
  virtual void InvokeHoldingUpdate(const std::vector<Ref<Component>>& components, const Finger& finger) = 0;
  virtual void InvokeCancelLongPress(const std::vector<Ref<Component>>& components, const Finger& finger) = 0;
  virtual void InvokeLongPress(const std::vector<Ref<Component>>& components, const Finger& finger) = 0;
};

// Keeps the order of the components and drops those that are not a T, null ones included, since a
// dynamic_cast of null gives null.
template <class T>
Hits<T> OfType(const std::vector<Ref<Component>>& components) {
  Hits<T> typed;
  for (const Ref<Component>& component : components) {
    if (auto* found = dynamic_cast<T*>(component.Get())) typed.emplace_back(found);
  }
  return typed;
}

template <class T>
struct TapableInfo final : ITapableInfo {
  TapableInfo(Callback<void(Hits<T>)> callback, int priority) : Callback(std::move(callback)), Priority_(priority) {}
  int Priority() const override { return Priority_; }
  void InvokeCallback(const std::vector<Ref<Component>>& components) override {
    // A record with an empty callback can still win the choice; the tap then ends here and is not
    // passed on to a lower priority.
    if (Callback) Callback(OfType<T>(components));
  }

  Platform::Callback<void(Hits<T>)> Callback;
  int Priority_;
};

template <class T>
struct LongPressable final : ILongPressable {
  using Handler = Platform::Callback<void(Hits<T>, Finger)>;

  int Priority() const override { return Priority_; }
  void InvokeFingerDownLongPress(const std::vector<Ref<Component>>& components, const Finger& finger) override {
    Invoke(FingerDownCallback, components, finger);
  }
  void InvokeStartLongPress(const std::vector<Ref<Component>>& components, const Finger& finger) override {
    Invoke(StartCallback, components, finger);
  }
  void InvokeHoldingUpdate(const std::vector<Ref<Component>>& components, const Finger& finger) override {
    Invoke(UpdateCallback, components, finger);
  }
  void InvokeCancelLongPress(const std::vector<Ref<Component>>& components, const Finger& finger) override {
    Invoke(CancelCallback, components, finger);
  }
  void InvokeLongPress(const std::vector<Ref<Component>>& components, const Finger& finger) override {
    Invoke(LongPressCallback, components, finger);
  }
  // All five handlers must be equal, because two registrations may share some of them, such as a
  // common cancel handler, and differ in the rest.
  bool Matches(const Handler& longPressed, const Handler& fingerDown, const Handler& started, const Handler& update,
               const Handler& canceled) const {
    return LongPressCallback == longPressed && FingerDownCallback == fingerDown && StartCallback == started &&
           UpdateCallback == update && CancelCallback == canceled;
  }

  Handler FingerDownCallback;
  Handler StartCallback;
  Handler UpdateCallback;
  Handler CancelCallback;
  Handler LongPressCallback;
  int Priority_ = 0;

 private:
  // Every stage passes through here, so a caller may leave any handler empty and that stage is
  // skipped. The components are filtered anew at each call.
  static void Invoke(const Handler& handler, const std::vector<Ref<Component>>& components, const Finger& finger) {
    if (handler) handler(OfType<T>(components), finger);
  }
};

}  // namespace Plumtide::Scenes::Clubhouse::UI::Components::Map::Domain

namespace Plumtide::Scenes::Clubhouse::UI::Components::Map {

using Domain::Hits;
using Domain::ILongPressable;
using Domain::ITapableInfo;
using Domain::LongPressable;
using Domain::TapableInfo;

/// Taps and long presses on the map's objects, for those who have registered a component type. Of all the
/// registrations whose type lies under the finger, the one of the highest priority wins, and of equal ones the first.
class IInputSystem {
 public:
  virtual ~IInputSystem() = default;

  virtual Seconds LongPressThreshold() const = 0;

  // Registering the same callback twice adds two records, and each needs its own unregistering.
  template <class T>
  void RegisterTapableComponent(Callback<void(Hits<T>)> clicked, int priority) {
    TapList(TypeId::Of<T>(), Finder<T>()).push_back(std::make_shared<TapableInfo<T>>(std::move(clicked), priority));
  }

  // Finds the record by its callback and takes away the first match only. An unknown type or
  // callback changes nothing.
  template <class T>
  void UnregisterTapableComponent(const Callback<void(Hits<T>)>& clicked) {
    auto* list = FindTapList(TypeId::Of<T>());
    if (list == nullptr) return;
    const auto found = std::ranges::find_if(*list, [&](const auto& record) {
      // The cast brings back the typed record so that its callback can be compared; a record of
      // another kind gives null and is passed over.
      const auto* typed = dynamic_cast<const TapableInfo<T>*>(record.get());
      return typed != nullptr && typed->Callback == clicked;
    });
    if (found != list->end()) list->erase(found);
  }

  template <class T>
  void RegisterLongPressableComponent(typename LongPressable<T>::Handler longPressed,
                                      typename LongPressable<T>::Handler longPressFingerDown,
                                      typename LongPressable<T>::Handler longPressStarted,
                                      typename LongPressable<T>::Handler longPressUpdate,
                                      typename LongPressable<T>::Handler longPressCanceled, int priority) {
    auto record = std::make_shared<LongPressable<T>>();
    record->LongPressCallback = std::move(longPressed);
    record->FingerDownCallback = std::move(longPressFingerDown);
    record->StartCallback = std::move(longPressStarted);
    record->UpdateCallback = std::move(longPressUpdate);
    record->CancelCallback = std::move(longPressCanceled);
    record->Priority_ = priority;
    // The record is filled before it joins the list, so it is never listed without its handlers
    // and priority.
    LongPressList(TypeId::Of<T>(), Finder<T>()).push_back(std::move(record));
  }

  // Needs the same five handlers that were registered, empty ones included. A press that is
  // already under way holds its own share of the record and goes on calling it until the press is
  // cleared.
  template <class T>
  void UnregisterLongPressableComponent(const typename LongPressable<T>::Handler& longPressed,
                                        const typename LongPressable<T>::Handler& longPressFingerDown,
                                        const typename LongPressable<T>::Handler& longPressStarted,
                                        const typename LongPressable<T>::Handler& longPressUpdate,
                                        const typename LongPressable<T>::Handler& longPressCanceled) {
    auto* list = FindLongPressList(TypeId::Of<T>());
    if (list == nullptr) return;
    const auto found = std::ranges::find_if(*list, [&](const auto& record) {
      const auto* typed = dynamic_cast<const LongPressable<T>*>(record.get());
      return typed != nullptr &&
             typed->Matches(longPressed, longPressFingerDown, longPressStarted, longPressUpdate, longPressCanceled);
    });
    if (found != list->end()) list->erase(found);
  }

 protected:
  /// The components of a type at or above a node.
  using ComponentFinder = Ref<Component> (*)(const Node& node);

  // Creates the list if the type has none yet, and keeps the finder for it. The reference is meant
  // for use at once, as a later registration of a new type may move the lists.
  virtual std::vector<std::shared_ptr<ITapableInfo>>& TapList(TypeId type, ComponentFinder finder) = 0;
  // Null when the type was never registered, so unregistering does not create an empty entry.
  virtual std::vector<std::shared_ptr<ITapableInfo>>* FindTapList(TypeId type) = 0;
  virtual std::vector<std::shared_ptr<ILongPressable>>& LongPressList(TypeId type, ComponentFinder finder) = 0;
  virtual std::vector<std::shared_ptr<ILongPressable>>* FindLongPressList(TypeId type) = 0;

 private:
  // The lambda captures nothing and so converts to a plain function pointer, which carries T into
  // the untyped map. It searches the node and its parents, so a collider on a child still finds
  // the component above it.
  template <class T>
  static ComponentFinder Finder() {
    return [](const Node& node) -> Ref<Component> {
      const Ref<T> found = node.GetComponentInParent<T>();
      return found ? Ref<Component>(found.Get()) : Ref<Component>();
    };
  }
};

/// Finds the colliders under a finger through the map's camera.
class InputTapSystem final : public Component, public IInputSystem {
 public:
  DESCRIBE_BASES(InputTapSystem, IInputSystem)

  static constexpr std::size_t MaximumHits = 1024;

  // The same value that completes a press, so a caller can time a progress display to match it.
  Seconds LongPressThreshold() const override { return Seconds(*_timeForHoldPress); }

 protected:
  std::vector<std::shared_ptr<ITapableInfo>>& TapList(TypeId type, ComponentFinder finder) override;
  std::vector<std::shared_ptr<ITapableInfo>>* FindTapList(TypeId type) override;
  std::vector<std::shared_ptr<ILongPressable>>& LongPressList(TypeId type, ComponentFinder finder) override;
  std::vector<std::shared_ptr<ILongPressable>>* FindLongPressList(TypeId type) override;

 private:
  // All that is known of one component type: the finder that turns hits into components, and the
  // records that compete for them in the order they were added.
  template <class Record>
  struct Registrations {
    TypeId Type;
    ComponentFinder Finder = nullptr;
    std::vector<std::shared_ptr<Record>> Records;
  };
  // Chosen is null when no registered type was hit. Otherwise the components are those of the
  // winner's type alone, without repeats.
  template <class Record>
  struct Choice {
    std::shared_ptr<Record> Chosen;
    std::vector<Ref<Component>> Components;
  };

  void OnEnable() override;
  // Renewing the scope drops the finger subscriptions, which OnEnable makes again.
  void OnDisable() override { _fingerEvents.Renew(); }
  void Hit(Vector2 screen);
  template <class Record>
  Choice<Record> Choose(const std::vector<Registrations<Record>>& map) const;
  void OnTap(const Finger& finger);
  void OnFingerDown(const Finger& finger);
  void OnFingerOld(const Finger& finger);
  void OnFingerSet(const Finger& finger);
  void OnFingerUp(const Finger& finger);
  void Clear();

  // May be left unset; queries then hit nothing.
  Wired<Camera> _camera{this, "camera"};
  // How far a finger may swipe before it loses its press, measured as the scaled swipe delta.
  // Reaching the value exactly already counts as moved.
  Wired<float> _holdMoveDeadZone{this, "holdMoveDeadZone", 0.3f};
  // In seconds, compared with the finger's age.
  Wired<float> _timeForHoldPress{this, "timeForHoldPress", 1};
  /// The physics layers that a finger can hit.
  Wired<int> _layerMask{this, "layerMask", Collider::DefaultRaycastLayers};

  /// What the last query hit; reused, so a touch allocates no room for hits.
  std::vector<Ref<Node>> _raycastHits;
  // The order of the entries matters, since it settles ties between types of equal priority.
  std::vector<Registrations<ILongPressable>> _longPressActionMap;
  std::vector<Registrations<ITapableInfo>> _tapActionMap;
  // Null while a finger is held on nothing registered, and again once its press has ended.
  std::shared_ptr<ILongPressable> _currentLongPressable;
  std::vector<Ref<Component>> _currentLongPressComponents;
  // Outlives the record above: it is set by the first eligible finger and emptied only when that
  // finger is lifted.
  std::optional<int> _currentLongPressFinger;
  Scope _fingerEvents{this};
};

}  // namespace Plumtide::Scenes::Clubhouse::UI::Components::Map
