#include "platform/core/Event.h"

#include <algorithm>

#include "platform/core/EngineLog.h"

namespace Platform {

struct HandlerList::Handlers {
  std::vector<std::shared_ptr<CallbackBase>> List;
  /// The list that holds these handlers now: none once it holds others or has gone.
  HandlerList* Holder = nullptr;
};

namespace {

bool IsLive(const std::shared_ptr<CallbackBase>& handler) { return static_cast<bool>(*handler); }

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

HandlerList::~HandlerList() {
  if (_handlers) _handlers->Holder = nullptr;
}

void HandlerList::Hold(std::shared_ptr<Handlers> handlers) {
  if (_handlers) _handlers->Holder = nullptr;
  _handlers = std::move(handlers);
  if (_handlers) _handlers->Holder = this;
}

Subscription HandlerList::Add(const CallbackBase& handler) {
  if (!_handlers || _handlers.use_count() > 1 || _handlers->List.size() == _handlers->List.capacity()) {
    auto live = std::make_shared<Handlers>();
    if (_handlers) std::ranges::copy_if(_handlers->List, std::back_inserter(live->List), IsLive);
    Hold(std::move(live));
  }
  Subscription subscription;
  subscription._handler = _handlers->List.emplace_back(std::make_shared<CallbackBase>(handler));
  return subscription;
}

void HandlerList::Remove(const CallbackBase& handler) {
  if (!_handlers) return;
  const auto latest = std::find_if(_handlers->List.rbegin(), _handlers->List.rend(),
                                   [&](const auto& subscribed) { return *subscribed == handler; });
  if (latest != _handlers->List.rend()) **latest = {};
}

void HandlerList::Clear() {
  if (const auto handlers = _handlers) {
    Hold(nullptr);
    for (const auto& handler : handlers->List) *handler = {};
  }
}

void HandlerList::Prune() {
  if (!_handlers || std::ranges::all_of(_handlers->List, IsLive)) return;
  auto live = std::make_shared<Handlers>();
  std::ranges::copy_if(_handlers->List, std::back_inserter(live->List), IsLive);
  Hold(std::move(live));
}

bool HandlerList::IsEmpty() const { return !_handlers || std::ranges::none_of(_handlers->List, IsLive); }

void HandlerList::Walk(OnError onError, const void* context, bool (*deliver)(const void*, const CallbackBase&)) {
  if (!_handlers) return;

  // A handler may destroy this list, so only the local copy is used from here on.
  const auto handlers = _handlers;
  // Each handler's owner is asked once, when its turn comes; those that have gone are let go after the delivery.
  std::shared_ptr<Handlers> live;
  for (auto handler = handlers->List.begin(); handler != handlers->List.end(); ++handler) {
    bool called = true;
    try {
      called = deliver(context, **handler);
    } catch (...) {
      if (onError == OnError::Throw) throw;
      EngineLog::Exception(std::current_exception());
    }
    if (!called && !live) {
      live = std::make_shared<Handlers>();
      live->List.assign(handlers->List.begin(), handler);
    } else if (called && live) {
      live->List.push_back(*handler);
    }
  }
  // Unless the list has gone, or holds others by now, which were pruned as they were made.
  if (live && handlers->Holder != nullptr) handlers->Holder->Hold(std::move(live));
}

}  // namespace Platform
