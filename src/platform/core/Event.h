#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Callback.h"

namespace Platform {

/// Lets one subscription be ended before its owner ends. Dropping the handle does not end it.
class Subscription {
 public:
  Subscription();
  Subscription(const Subscription&);
  Subscription& operator=(const Subscription&);
  ~Subscription();

  bool IsActive() const;
  void Dispose();

 private:
  friend class HandlerList;
  std::weak_ptr<CallbackBase> _handler;
};

/// The part of an Event that does not depend on its arguments.
class HandlerList {
 public:
  HandlerList();
  HandlerList(const HandlerList&) = delete;
  HandlerList& operator=(const HandlerList&) = delete;
  ~HandlerList();

  Subscription Add(const CallbackBase& handler);
  /// Removes the latest subscription of the handler.
  void Remove(const CallbackBase& handler);
  void Clear();
  void Prune();
  bool IsEmpty() const;

  enum class OnError { Throw, LogAndContinue };

  /// Hands each handler to `deliver`, which calls it if its owner is still there and says whether it was.
  template <class Deliver>
  void ForEach(OnError onError, const Deliver& deliver) {
    Walk(onError, &deliver, [](const void* context, const CallbackBase& handler) {
      return (*static_cast<const Deliver*>(context))(handler);
    });
  }

 private:
  struct Handlers;

  void Walk(OnError onError, const void* context, bool (*deliver)(const void*, const CallbackBase&));
  void Hold(std::shared_ptr<Handlers> handlers);

  // Deliveries share the list, so that a change makes a copy and they are not disturbed.
  std::shared_ptr<Handlers> _handlers;
};

/// Calls its handlers in the order in which they subscribed. A `const Event&` can be subscribed to but not raised.
///
/// During a delivery, handlers may raise the event again, destroy it, subscribe (they hear the next one) and
/// unsubscribe (they are not called any more).
template <class... Args>
class Event {
 public:
  using Handler = Callback<void(const Args&...)>;

  Subscription Subscribe(const Handler& handler) const { return _handlers.Add(handler); }

  /// `Subscribe(this, &View::OnChanged)`, or any owner with a lambda.
  template <class Owner, class Function>
  Subscription Subscribe(Owner&& owner, Function function) const {
    return _handlers.Add(Handler(std::forward<Owner>(owner), std::move(function)));
  }

  void Unsubscribe(const Handler& handler) const { _handlers.Remove(handler); }

  template <class Owner, Method M>
  void Unsubscribe(Owner* owner, M method) const {
    _handlers.Remove(Handler(owner, method));
  }

  bool HasSubscribers() const { return !_handlers.IsEmpty(); }
  void Clear() { _handlers.Clear(); }
  /// Lets go of the handlers whose owners are gone. Raising does so too.
  void Prune() { _handlers.Prune(); }

  /// An exception of a handler ends the delivery and reaches the caller.
  void Raise(const Args&... args) { Deliver(HandlerList::OnError::Throw, args...); }
  /// An exception of a handler is logged, and the others are still called.
  void RaiseGuarded(const Args&... args) { Deliver(HandlerList::OnError::LogAndContinue, args...); }

 private:
  void Deliver(HandlerList::OnError onError, const Args&... args) {
    _handlers.ForEach(onError, [&](const CallbackBase& handler) { return Handler::InvokeIfLive(handler, args...); });
  }

  mutable HandlerList _handlers;
};

}  // namespace Platform
