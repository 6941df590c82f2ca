#pragma once

#include <memory>
#include <mutex>

#include "framework/core/logging/remote/FixedSizedConcurrentQueue.h"
#include "framework/core/logging/remote/LogEvent.h"

namespace CV::Framework::Core::Logger::Strategies::Loggly {

/// Gets events to the service. Called from any thread.
class ISender {
 public:
  virtual ~ISender() = default;
  virtual void Send(LogEvent event) = 0;
};

/// Decides which events leave the device. Called from any thread.
class ISendingStrategy {
 public:
  virtual ~ISendingStrategy() = default;
  virtual void EnqueueEvent(LogEvent event) = 0;
};

class FullSendingStrategy final : public ISendingStrategy {
 public:
  explicit FullSendingStrategy(std::shared_ptr<ISender> sender) : _sender(std::move(sender)) {}

  void EnqueueEvent(LogEvent event) override { _sender->Send(std::move(event)); }

 private:
  std::shared_ptr<ISender> _sender;
};

/// Sends only the events that are triggers, with some of those before and after each.
class TriggeredWithContextSendingStrategy : public ISendingStrategy {
 public:
  TriggeredWithContextSendingStrategy(std::shared_ptr<ISender> sender, int preEventCount, int postEventCount);

  void EnqueueEvent(LogEvent event) override;

 protected:
  virtual bool IsTriggered(const LogEvent& event) const = 0;

 private:
  std::mutex _counterLock;
  int _postEventCount;
  std::shared_ptr<ISender> _sender;
  Collections::FixedSizedConcurrentQueue<LogEvent> _tailEventQueue;
  int _postEventCounter = 0;
};

class ErrorTriggeredWithContextSendingStrategy final : public TriggeredWithContextSendingStrategy {
 public:
  using TriggeredWithContextSendingStrategy::TriggeredWithContextSendingStrategy;

 private:
  bool IsTriggered(const LogEvent& event) const override;
};

}  // namespace CV::Framework::Core::Logger::Strategies::Loggly
