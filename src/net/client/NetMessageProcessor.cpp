/*
 * Passes messages between threads in order of arrival, holding the lock for just one push or pop
 * at a time.
 */
#include "net/client/NetMessageProcessor.h"

namespace CV::Framework::PlatformNetClient {

// The message must not be null, because PollEvents takes a null for the end of the queue.
void NetMessageProcessor::EnqueueMessage(Nio::MsgPtr message) {
  const std::scoped_lock lock(_mutex);
  _netMessageQueue.push_back(std::move(message));
}

void NetMessageProcessor::PollEvents() {
  while (const Nio::MsgPtr message = Dequeue()) ProcessMessage(*message);
}

Nio::MsgPtr NetMessageProcessor::Dequeue() {
  const std::scoped_lock lock(_mutex);
  if (_netMessageQueue.empty()) return nullptr;
  Nio::MsgPtr oldest = std::move(_netMessageQueue.front());
  _netMessageQueue.pop_front();
  return oldest;
}

}  // namespace CV::Framework::PlatformNetClient
