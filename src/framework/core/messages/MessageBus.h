#pragma once

// The sides of the message bus, which carries the server's traffic in the game's own terms. It delivers as the signal
// bus does. Main thread only.

#include <memory>

#include "framework/core/messages/Message.h"
#include "framework/core/signals/AnySignal.h"
#include "framework/core/signals/SignalPool.h"
#include "framework/core/signals/Subscriber.h"

namespace CV::Framework::Network::Messages {

/// For features: `Send(DaubNotify{.CardIndex = 2, .Number = 17})`.
class IMessageNotifySender {
 public:
  virtual ~IMessageNotifySender() = default;

  template <InFamily<IMessageNotify> T>
  void Send(T notify) {
    SendNotify(notify, AnySignal(notify));
  }

  /// Afterwards the notify is cleared, and joins the pool.
  template <InFamily<IMessageNotify> T>
  void Send(std::unique_ptr<T> notify) {
    SendNotify(*notify, AnySignal(*notify));
    NotifyPool().Recycle(std::move(notify));
  }

  template <InFamily<IMessageNotify> T>
  std::unique_ptr<T> GetMessage() {
    return NotifyPool().GetSignal<T>();
  }

 protected:
  virtual void SendNotify(Message& message, const AnySignal& notify) = 0;
  virtual SignalPool& NotifyPool() = 0;
};

/// For sync handlers, and for whatever plays the server's part.
class IMessageSyncSender {
 public:
  virtual ~IMessageSyncSender() = default;

  template <InFamily<IMessageSync> T>
  void Send(const T& sync) {
    SendSync(AnySignal(sync));
  }

  /// Afterwards the sync is cleared, and joins the pool.
  template <InFamily<IMessageSync> T>
  void Send(std::unique_ptr<T> sync) {
    SendSync(AnySignal(*sync));
    SyncPool().Recycle(std::move(sync));
  }

  template <InFamily<IMessageSync> T>
  std::unique_ptr<T> GetMessage() {
    return SyncPool().GetSignal<T>();
  }

 protected:
  virtual void SendSync(const AnySignal& sync) = 0;
  virtual SignalPool& SyncPool() = 0;
};

template <class T>
using IsBusMessage = std::bool_constant<InFamily<T, IMessage> || std::is_same_v<T, ISignal>>;

class IMessageSubscriber : public Subscriber<IsBusMessage> {};

}  // namespace CV::Framework::Network::Messages
