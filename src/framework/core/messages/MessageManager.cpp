/*
 * Gives both kinds of message one way out: a notify is stamped with the time, a sync goes as it
 * is, and LogAndDispatch then logs and delivers either. The pools play no part in delivery; the
 * senders' templates draw from them, and return an owned message only once its send is over.
 */
#include "framework/core/messages/MessageManager.h"

#include "framework/core/logging/CVLog.h"
#include "framework/core/messages/LogFormatterResolver.h"
#include "platform/container/Container.h"
#include "platform/core/Time.h"

namespace CV::Framework::Network::Messages {

void MessageManager::Dispose() {
  _messageNotifyPool.Clear();
  _messageSyncPool.Clear();
}

void MessageManager::SendNotify(Message& message, const AnySignal& notify) {
  message.Time = static_cast<float>(Time::Unscaled().count());
  LogAndDispatch(notify);
}

void MessageManager::SendSync(const AnySignal& sync) { LogAndDispatch(sync); }

SignalPool& MessageManager::NotifyPool() { return _messageNotifyPool; }

SignalPool& MessageManager::SyncPool() { return _messageSyncPool; }

void MessageManager::AddHandler(TypeId type, const SignalHandler& handler) { _messageDispatcher.Add(type, handler); }

void MessageManager::RemoveHandler(TypeId type, const HandlerIdentity& identity) {
  _messageDispatcher.Remove(type, identity);
}

void MessageManager::LogAndDispatch(const AnySignal& message) {
  if (CVLog::IsLogIncluded(NetworkLogType::Message)) {
    // A message without a text goes unlogged but is still delivered below.
    if (const auto text = _logFormatterResolver->Resolve(message)) {
      CVLog::Log(NetworkLogType::Message, "Message: " + *text);
    }
  }
  // Logged first, so if a handler sends a further message, its line follows this one's.
  _messageDispatcher.Dispatch(message);
}

void MessageInstaller::InstallBindings(Container& container) {
  container.Bind<LogFormatter::LogFormatterResolver>().NonLazy();
  container.Bind<MessageManager>().NonLazy();
}

}  // namespace CV::Framework::Network::Messages
