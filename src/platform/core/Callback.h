#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/Object.h"

namespace Platform {

template <class T>
concept Method = std::is_member_function_pointer_v<T>;

/// What makes two handlers the same: their object and their method. Lambdas have no identity.
struct HandlerIdentity {
  template <class Owner, Method M>
  static HandlerIdentity Of(const Owner* owner, M method) {
    return {static_cast<const Object*>(owner), std::bit_cast<std::array<std::uintptr_t, 2>>(method)};
  }
  bool operator==(const HandlerIdentity&) const = default;

  const Object* Owner = nullptr;
  std::array<std::uintptr_t, 2> MethodBits{};
};

/// The part of a Callback that does not depend on its signature.
class CallbackBase {
 public:
  CallbackBase();
  CallbackBase(const CallbackBase&);
  CallbackBase(CallbackBase&&) noexcept;
  CallbackBase& operator=(const CallbackBase&);
  CallbackBase& operator=(CallbackBase&&) noexcept;
  ~CallbackBase();

  /// False when empty, and when the owner is gone.
  explicit operator bool() const;
  Lifetime Owner() const;
  HandlerIdentity Identity() const;
  /// True for copies of one callback, and for callbacks made from the same object and method.
  bool operator==(const CallbackBase& other) const;

 protected:
  struct Target {
    virtual ~Target();
    Lifetime Owner;
    HandlerIdentity Identity;
  };

  CallbackBase(Target* target, Lifetime owner, HandlerIdentity identity);

  std::shared_ptr<Target> _target;
};

template <class Signature>
class Callback;

/// A function with an owner: `{this, &Shop::OnBought}` or `{this, [this](int id) { ... }}`.
///
/// Calling an empty callback, or one whose owner is gone, does nothing and gives a default result. The function
/// may leave out all of the arguments, and a result that the signature does not ask for (a Task) is dropped.
template <class Result, class... Args>
class Callback<Result(Args...)> : public CallbackBase {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Function>
    requires(std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&>) && (!Method<Function>)
  Callback(Lifetime owner, Function function)
      : CallbackBase(new Closure<Function>(std::move(function)), std::move(owner), {}) {}

  template <class Owner, Method M>
  Callback(Owner* owner, M method)
      : CallbackBase(new BoundMethod<Owner, M>(owner, method), owner, HandlerIdentity::Of(owner, method)) {}

  Result operator()(Args... args) const { return Invoke(*this, std::forward<Args>(args)...); }

  /// Calls a callback of this signature that was stored by its base.
  static Result Invoke(const CallbackBase& callback, Args... args) {
    if (!callback) return Result();
    // The function may overwrite the callback that it is called through.
    const Callback held(callback);
    return static_cast<Callable&>(*held._target).Call(std::forward<Args>(args)...);
  }
  /// The same, dropping the result, and says whether the owner was still there to be called.
  static bool InvokeIfLive(const CallbackBase& callback, Args... args) {
    if (!callback) return false;
    const Callback held(callback);
    static_cast<Callable&>(*held._target).Call(std::forward<Args>(args)...);
    return true;
  }

 private:
  explicit Callback(const CallbackBase& base) : CallbackBase(base) {}

  struct Callable : Target {
    virtual Result Call(Args... args) = 0;
  };

  template <class Function>
  struct Closure final : Callable {
    explicit Closure(Function&& function) : Body(std::move(function)) {}
    Result Call([[maybe_unused]] Args... args) override {
      if constexpr (std::is_invocable_v<Function&, Args...>) {
        return static_cast<Result>(Body(std::forward<Args>(args)...));
      } else {
        return static_cast<Result>(Body());
      }
    }
    Function Body;
  };

  template <class Owner, class M>
  struct BoundMethod final : Callable {
    BoundMethod(Owner* self, M method) : Self(self), Body(method) {}
    Result Call([[maybe_unused]] Args... args) override {
      if constexpr (std::is_invocable_v<M, Owner*, Args...>) {
        return static_cast<Result>((Self->*Body)(std::forward<Args>(args)...));
      } else {
        return static_cast<Result>((Self->*Body)());
      }
    }
    Owner* Self;
    M Body;
  };
};

using Action = Callback<void()>;

}  // namespace Platform
