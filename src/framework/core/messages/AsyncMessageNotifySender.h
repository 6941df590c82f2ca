#pragma once

#include <memory>
#include <tuple>
#include <utility>

#include "framework/core/messages/MessageBus.h"
#include "platform/tasks/Task.h"

namespace CV::Framework::Network::Messages::Async {

/// Completes with a copy of the next sync of this type, whatever it holds. The task may be dropped.
template <InFamily<IMessageSync> TSync>
Task<TSync> NextSync(IMessageSubscriber& subscriber) {
  const TaskCompletionSource<TSync> reply;
  // The subscription owns its scope, since whoever waits may give up, or end inside the delivery.
  const auto listening = std::make_shared<Scope>();
  subscriber.Subscribe(*listening, [listening, reply](const TSync& sync) {
    listening->End();
    reply.TrySetResult(sync);
  });
  return reply.GetTask();
}

/// Sends a request and gives a task for each type of reply. It need not outlive the call:
///
///   auto reply = AsyncMessageNotifySender<TradeNotify, TradeSync>(*_sender, *_subscriber).Send({.Id = id});
///   const TradeSync trade = co_await TimeoutAfter(reply, 3s);
template <InFamily<IMessageNotify> TNotify, InFamily<IMessageSync>... TSyncs>
class AsyncMessageNotifySender {
 public:
  AsyncMessageNotifySender(IMessageNotifySender& sender, IMessageSubscriber& subscriber)
      : _sender(sender), _subscriber(subscriber) {}

  /// One task, or a tuple of them for several types of reply. There is no time-out.
  auto Send(TNotify notify) {
    std::tuple<Task<TSyncs>...> replies{NextSync<TSyncs>(_subscriber)...};
    _sender.Send(std::move(notify));
    if constexpr (sizeof...(TSyncs) == 1) {
      return std::get<0>(replies);
    } else {
      return replies;
    }
  }

 private:
  IMessageNotifySender& _sender;
  IMessageSubscriber& _subscriber;
};

}  // namespace CV::Framework::Network::Messages::Async
