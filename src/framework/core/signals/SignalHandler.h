#pragma once

#include <bit>
#include <memory>
#include <type_traits>
#include <utility>

#include "framework/core/Namespaces.h"
#include "platform/core/Callback.h"
#include "platform/core/TypeId.h"

namespace CV::Framework::Core::Signals {

class AnySignal;

/// The type that a method or lambda with one parameter takes.
template <class Function>
struct ParameterOf : ParameterOf<decltype(&Function::operator())> {};

template <class Result, class Owner, class Parameter>
struct ParameterOf<Result (Owner::*)(Parameter)> {
  static_assert(!(requires { typename Result::promise_type; } && std::is_reference_v<Parameter>),
                "A signal is only borrowed: a handler that waits takes it by value");
  using type = std::remove_cvref_t<Parameter>;
};

template <class Result, class Owner, class Parameter>
struct ParameterOf<Result (Owner::*)(Parameter) const> : ParameterOf<Result (Owner::*)(Parameter)> {};

/// The type that a subscription is for: `Given`, or if that is void, the one that the handler takes.
template <class Given, class Function>
using Subscribed = std::conditional_t<std::is_void_v<Given>, ParameterOf<Function>, std::type_identity<Given>>::type;

/// A subscriber's method or lambda, with its owner. It takes the signal, or an AnySignal, or nothing.
///
/// Unlike a Callback it costs one function for each subscription, not a class, which counts with so many of them.
class SignalHandler {
 public:
  /// The handler is given a `Delivered`, and sees it as a T; a `std::bad_cast` tells that it is none.
  template <class T, class Delivered = T, class Owner, Method M>
  static SignalHandler Of(const Lifetime& lifetime, Owner* owner, M method) {
    return {lifetime, HandlerIdentity::Of(owner, method), owner, &CallMethod<T, Delivered, Owner, M>, TypeId::Of<M>()};
  }

  template <class T, class Delivered = T, class Owner, Method M>
  static SignalHandler Of(Owner* owner, M method) {
    return Of<T, Delivered>(owner, owner, method);
  }

  template <class T, class Delivered = T, class Function>
    requires(!Method<Function>)
  static SignalHandler Of(const Lifetime& lifetime, Function function) {
    SignalHandler handler(lifetime, {}, new Function(std::move(function)), &CallFunction<T, Delivered, Function>,
                          TypeId::Of<Function>());
    handler.OwnTarget([](void* target) { delete static_cast<Function*>(target); });
    return handler;
  }

  SignalHandler(const SignalHandler&);
  SignalHandler& operator=(const SignalHandler&);
  ~SignalHandler();

  bool IsAlive() const { return _lifetime.IsAlive(); }
  /// Whether it calls this method of this object, and the subscription has not ended.
  bool Is(const HandlerIdentity& identity) const;
  const HandlerIdentity& Identity() const { return _identity; }
  std::string_view Name() const { return _name.FullName(); }

  /// `whole` is null for what is no signal, such as a wire message.
  void operator()(const void* delivered, const AnySignal* whole) const { _call(*this, delivered, whole); }

 private:
  using Call = void (*)(const SignalHandler& handler, const void* delivered, const AnySignal* whole);

  SignalHandler(const Lifetime& lifetime, HandlerIdentity identity, void* target, Call call, TypeId name);
  void OwnTarget(void (*destroy)(void*));

  template <class T, class Delivered>
  static const T& SeenAs(const void* delivered) {
    if constexpr (std::is_same_v<T, Delivered>) {
      return *static_cast<const T*>(delivered);
    } else {
      return dynamic_cast<const T&>(*static_cast<const Delivered*>(delivered));
    }
  }

  template <class T, class Delivered, class Owner, class M>
  static void CallMethod(const SignalHandler& handler, [[maybe_unused]] const void* delivered,
                         [[maybe_unused]] const AnySignal* whole) {
    Owner& owner = *static_cast<Owner*>(handler._target);
    const auto method = std::bit_cast<M>(handler._identity.MethodBits);
    if constexpr (requires(const T& signal) { (owner.*method)(signal); }) {
      (owner.*method)(SeenAs<T, Delivered>(delivered));
    } else if constexpr (requires { (owner.*method)(*whole); }) {
      (owner.*method)(*whole);
    } else {
      (owner.*method)();
    }
  }

  template <class T, class Delivered, class Function>
  static void CallFunction(const SignalHandler& handler, [[maybe_unused]] const void* delivered,
                           [[maybe_unused]] const AnySignal* whole) {
    Function& function = *static_cast<Function*>(handler._target);
    if constexpr (requires(const T& signal) { function(signal); }) {
      function(SeenAs<T, Delivered>(delivered));
    } else if constexpr (requires { function(*whole); }) {
      function(*whole);
    } else {
      function();
    }
  }

  Lifetime _lifetime;
  HandlerIdentity _identity;
  void* _target;
  std::shared_ptr<void> _ownedTarget;
  Call _call;
  TypeId _name;
};

}  // namespace CV::Framework::Core::Signals
