/*
 * Holds back ordinary events in a bounded tail until a trigger arrives, then sends the tail, the
 * trigger and the next few events.
 */
#include "framework/core/logging/remote/SendingStrategies.h"

namespace CV::Framework::Core::Logger::Strategies::Loggly {

TriggeredWithContextSendingStrategy::TriggeredWithContextSendingStrategy(std::shared_ptr<ISender> sender,
                                                                         int preEventCount, int postEventCount)
    : _postEventCount(postEventCount), _sender(std::move(sender)), _tailEventQueue(preEventCount) {}

void TriggeredWithContextSendingStrategy::EnqueueEvent(LogEvent event) {
  // Held while sending too, so that threads cannot mix their order. With 2 events before and 1
  // after, a, b, c, error, d, e sends b, c, error, d and keeps e.
  const std::scoped_lock lock(_counterLock);
  if (IsTriggered(event)) {
    for (LogEvent& earlier : _tailEventQueue.DequeueAll()) _sender->Send(std::move(earlier));
    _postEventCounter = _postEventCount;
    _sender->Send(std::move(event));
  } else if (_postEventCounter < 1) {
    _tailEventQueue.Enqueue(std::move(event));
  } else {
    _sender->Send(std::move(event));
    --_postEventCounter;
  }
}

bool ErrorTriggeredWithContextSendingStrategy::IsTriggered(const LogEvent& event) const {
  return event.CommonType == LogType::Error || event.CommonType == LogType::Exception;
}

}  // namespace CV::Framework::Core::Logger::Strategies::Loggly
