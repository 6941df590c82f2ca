#pragma once

#include "framework/core/signals/Signal.h"
#include "framework/core/signals/SignalHandler.h"

namespace CV::Framework::Core::Signals {

/// The listening side of a bus that carries what `Carries<T>` allows.
///
///   Subscribe(this, &Hud::OnLevelAchieved);                         // the type is the one that the handler takes
///   Subscribe(this, [this](const LevelAchievedSignal& signal) { ... });
///   Subscribe<ClearSignal>(this, &Hud::Refresh);                    // a handler without a parameter
///   Subscribe(_whileShown, this, &Hud::OnLevelAchieved);            // ends with a Scope
///
/// A subscription ends with its owner by itself. The signal is borrowed: a handler copies what it keeps.
template <template <class> class Carries>
class Subscriber {
 public:
  virtual ~Subscriber() = default;

  template <class T = void, class Owner, class Function>
  void Subscribe(const Owner& owner, Function function) {
    using TSignal = Subscribed<T, Function>;
    AddHandler(IdOf<TSignal>(), SignalHandler::Of<TSignal>(owner, std::move(function)));
  }

  template <class T = void, class Owner, Method M>
  void Subscribe(const Lifetime& lifetime, Owner* owner, M method) {
    using TSignal = Subscribed<T, M>;
    AddHandler(IdOf<TSignal>(), SignalHandler::Of<TSignal>(lifetime, owner, method));
  }

  /// During a delivery of that type it takes effect afterwards; ending a Scope takes effect at once.
  template <class T = void, class Owner, Method M>
  void Unsubscribe(const Owner* owner, M method) {
    RemoveHandler(IdOf<Subscribed<T, M>>(), HandlerIdentity::Of(owner, method));
  }

 protected:
  virtual void AddHandler(TypeId type, const SignalHandler& handler) = 0;
  virtual void RemoveHandler(TypeId type, const HandlerIdentity& identity) = 0;

 private:
  template <class T>
  static constexpr TypeId IdOf() {
    static_assert(Carries<T>::value, "This bus does not carry that type: signals and messages each have their own");
    return TypeId::Of<T>();
  }
};

}  // namespace CV::Framework::Core::Signals
