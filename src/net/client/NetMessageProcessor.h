#pragma once

#include <deque>
#include <mutex>

#include "net/codec/Msg.h"
#include "platform/core/Event.h"

namespace CV::Framework::PlatformNetClient {

class INetMessageContainer {
 public:
  virtual ~INetMessageContainer() = default;
  /// For any thread.
  virtual void EnqueueMessage(Nio::MsgPtr message) = 0;
};

class INetMessageReceiver {
 public:
  virtual ~INetMessageReceiver() = default;

  virtual const Event<Nio::Msg>& MessageReceivedEvent() const = 0;
  /// Raises the event for each queued message, also for those that are queued meanwhile.
  virtual void PollEvents() = 0;
};

/// The queue from the connection's worker to the main thread. No handler runs under its lock.
class NetMessageProcessor final : public INetMessageContainer, public INetMessageReceiver {
 public:
  void EnqueueMessage(Nio::MsgPtr message) override;
  const Event<Nio::Msg>& MessageReceivedEvent() const override { return _messageReceived; }
  void PollEvents() override;
  /// Passes the queue by.
  void ProcessMessage(const Nio::Msg& message) { _messageReceived.Raise(message); }

 private:
  Nio::MsgPtr Dequeue();

  Event<Nio::Msg> _messageReceived;
  std::mutex _mutex;
  std::deque<Nio::MsgPtr> _netMessageQueue;
};

}  // namespace CV::Framework::PlatformNetClient
