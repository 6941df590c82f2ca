#pragma once

#include <memory>

#include "platform/core/Namespaces.h"
#include "platform/core/Time.h"
#include "platform/tasks/Cancellation.h"

namespace Platform {

class Object;
class Scope;

/// Tells whether an owner is still there. Every subscription, task, tween, timer and callback holds one, and is
/// never run again once it has ended. May be copied to, and asked on, any thread.
class Lifetime {
 public:
  /// One that has already ended.
  Lifetime();
  Lifetime(const Object* owner);
  Lifetime(const Scope& scope);
  Lifetime(const Lifetime&);
  Lifetime(Lifetime&&) noexcept;
  Lifetime& operator=(const Lifetime&);
  Lifetime& operator=(Lifetime&&) noexcept;
  ~Lifetime();

  /// For work that belongs to the process itself.
  static Lifetime Forever();

  bool IsAlive() const;
  bool operator==(const Lifetime&) const = default;

 private:
  friend class Scope;
  struct State;
  std::shared_ptr<State> _state;
};

/// Owns a Lifetime, which ends with the scope, with its parent, or on demand. As a member, `Scope _shown{this}`
/// groups the subscriptions that must end before their object does. What an owner started and may call off holds
/// one of the scope's tokens: ending or renewing the scope cancels every token it has handed out.
class Scope {
 public:
  Scope();
  explicit Scope(Lifetime parent);
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
  ~Scope();

  bool IsAlive() const { return _lifetime.IsAlive(); }
  void End();
  /// Ends everything that the scope owns so far, and opens it for more.
  void Renew();

  /// Is cancelled once the scope ends or renews.
  CancellationToken Token() const;
  /// Is also cancelled once the limit has passed.
  CancellationToken Token(Seconds limit, TimeKind kind = TimeKind::Scaled) const;

 private:
  friend class Lifetime;
  Lifetime _lifetime;
};

}  // namespace Platform
