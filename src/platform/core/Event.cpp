#include "platform/core/Event.h"

#include <algorithm>

#include "platform/core/EngineLog.h"

namespace Platform {
namespace {

using Handlers = std::vector<std::shared_ptr<CallbackBase>>;

bool IsLive(const std::shared_ptr<CallbackBase>& handler) { return static_cast<bool>(*handler); }

std::shared_ptr<Handlers> LiveOnes(const Handlers& handlers) {
  auto live = std::make_shared<Handlers>();
  std::ranges::copy_if(handlers, std::back_inserter(*live), IsLive);
  return live;
}

}  // namespace

Subscription::Subscription() = default;
Subscription::Subscription(const Subscription&) = default;
Subscription& Subscription::operator=(const Subscription&) = default;
Subscription::~Subscription() = default;

bool Subscription::IsActive() const {
  const auto handler = _handler.lock();
  return handler && IsLive(handler);
}

void Subscription::Dispose() {
  if (const auto handler = _handler.lock()) *handler = {};
}

HandlerList::HandlerList() = default;
HandlerList::~HandlerList() = default;

Subscription HandlerList::Add(const CallbackBase& handler) {
  if (!_handlers) {
    _handlers = std::make_shared<Handlers>();
  } else if (_handlers.use_count() > 1 || _handlers->size() == _handlers->capacity()) {
    _handlers = LiveOnes(*_handlers);
  }
  Subscription subscription;
  subscription._handler = _handlers->emplace_back(std::make_shared<CallbackBase>(handler));
  return subscription;
}

void HandlerList::Remove(const CallbackBase& handler) {
  if (!_handlers) return;
  const auto latest = std::find_if(_handlers->rbegin(), _handlers->rend(),
                                   [&](const auto& subscribed) { return *subscribed == handler; });
  if (latest != _handlers->rend()) **latest = {};
}

void HandlerList::Clear() {
  if (const auto handlers = std::exchange(_handlers, nullptr)) {
    for (const auto& handler : *handlers) *handler = {};
  }
}

void HandlerList::Prune() {
  if (_handlers && !std::ranges::all_of(*_handlers, IsLive)) _handlers = LiveOnes(*_handlers);
}

bool HandlerList::IsEmpty() const { return !_handlers || std::ranges::none_of(*_handlers, IsLive); }

void HandlerList::Walk(OnError onError, const void* context, void (*deliver)(const void*, const CallbackBase&)) {
  Prune();
  if (!_handlers) return;

  // A handler may destroy this list, so only the local copy is used from here on.
  const auto handlers = _handlers;
  for (const auto& handler : *handlers) {
    try {
      deliver(context, *handler);
    } catch (...) {
      if (onError == OnError::Throw) throw;
      EngineLog::Exception(std::current_exception());
    }
  }
}

}  // namespace Platform
