/*
 * Keeps the subscribed topics in a set, which Push consults to raise a message or drop it.
 * Subscribing and unsubscribing change the set only after the wait for the next frame, so a push
 * before that still meets the old set.
 */
#include "platform/outside/FirebaseService.h"

#include "platform/crypto/Crypto.h"
#include "platform/tasks/Waits.h"

namespace Platform {

Task<DependencyStatus> LocalFirebaseService::CheckAndFixDependencies() {
  co_await NextFrame();
  co_return Status;
}

Task<std::string> LocalFirebaseService::GetToken() {
  co_await NextFrame();
  // Each call makes a new token; none is remembered.
  co_return Crypto::NewGuid();
}

Task<> LocalFirebaseService::Subscribe(std::string topic) {
  co_await NextFrame();
  _topics.insert(std::move(topic));
}

Task<> LocalFirebaseService::Unsubscribe(std::string topic) {
  co_await NextFrame();
  _topics.erase(topic);
}

void LocalFirebaseService::Push(const std::string& topic, const std::optional<MessageData>& data) {
  if (_topics.contains(topic)) return MessageReceived.Raise(data);
  // At the default level, Error, a dropped message leaves no trace.
  if (_logLevel == LogSeverity::Info) EngineLog::Info("Nobody has subscribed to the push topic " + topic);
}

}  // namespace Platform
