#pragma once

#include "framework/core/messages/MessageBus.h"
#include "framework/core/signals/SignalDispatcher.h"
#include "platform/container/Inject.h"

namespace CV::Framework::Network::Messages {

namespace LogFormatter {
class ILogFormatterResolver;
}  // namespace LogFormatter

/// The message bus. Features know it as IMessageNotifySender and IMessageSubscriber.
class MessageManager final : public Object,
                             public IMessageNotifySender,
                             public IMessageSyncSender,
                             public IMessageSubscriber,
                             public IDisposable {
 public:
  DESCRIBE_BASES(MessageManager, IMessageNotifySender, IMessageSyncSender, IMessageSubscriber)

  using IMessageNotifySender::GetMessage;
  using IMessageNotifySender::Send;
  using IMessageSyncSender::GetMessage;
  using IMessageSyncSender::Send;

  /// Empties the pools. The subscriptions stay.
  void Dispose() override;

 private:
  void SendNotify(Message& message, const AnySignal& notify) override;
  void SendSync(const AnySignal& sync) override;
  SignalPool& NotifyPool() override;
  SignalPool& SyncPool() override;
  void AddHandler(TypeId type, const SignalHandler& handler) override;
  void RemoveHandler(TypeId type, const HandlerIdentity& identity) override;
  void LogAndDispatch(const AnySignal& message);

  SignalDispatcher _messageDispatcher;
  SignalPool _messageNotifyPool;
  SignalPool _messageSyncPool;
  Inject<LogFormatter::ILogFormatterResolver> _logFormatterResolver;
};

/// Binds the log formatters that the message bus shares with the signal bus, then the message bus, both made at the
/// start.
struct MessageInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace CV::Framework::Network::Messages
