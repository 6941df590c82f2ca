#pragma once

#include <concepts>
#include <utility>

#include "platform/core/Event.h"

namespace Platform {

/// A value that tells its subscribers when it changes. A `const ReactiveProperty&` is its read-only form.
template <class T>
class ReactiveProperty {
 public:
  using Handler = typename Event<T>::Handler;

  ReactiveProperty() = default;
  explicit ReactiveProperty(T value) : _value(std::move(value)) {}

  const T& Value() const { return _value; }
  const T& operator*() const { return _value; }
  const T* operator->() const { return &_value; }

  ReactiveProperty& operator=(T value) {
    Set(std::move(value));
    return *this;
  }

  /// Notifies unless the value is equal to the present one. Values without `==` always notify.
  void Set(T value) {
    if constexpr (std::equality_comparable<T>) {
      if (value == _value) return;
    }
    SetAndForceNotify(std::move(value));
  }

  void SetAndForceNotify(T value) {
    _value = value;
    _changed.Raise(value);
  }

  void SetSilently(T value) { _value = std::move(value); }

  /// Calls the handler with the present value at once, and then with each change.
  Subscription Subscribe(const Handler& handler) const {
    Subscription subscription = _changed.Subscribe(handler);
    handler(T(_value));
    return subscription;
  }

  template <class Owner, class Function>
  Subscription Subscribe(Owner&& owner, Function function) const {
    return Subscribe(Handler(std::forward<Owner>(owner), std::move(function)));
  }

  /// The changes alone, without the present value.
  const Event<T>& Changed() const { return _changed; }

  /// Calls `function(previous, current)` with each change.
  template <class Owner, class Function>
  Subscription SubscribePairwise(Owner&& owner, Function function) const {
    const Callback<void(const T&, const T&)> handler(std::forward<Owner>(owner), std::move(function));
    return _changed.Subscribe(handler.Owner(), [handler, previous = _value](const T& current) mutable {
      handler(std::exchange(previous, current), current);
    });
  }

 private:
  T _value{};
  Event<T> _changed;
};

/// Calls the action at once, and again whenever one of the properties changes.
template <class... Values>
void SubscribeToAll(const Action& action, const ReactiveProperty<Values>&... properties) {
  (properties.Changed().Subscribe(action.Owner(), action), ...);
  action();
}

}  // namespace Platform
