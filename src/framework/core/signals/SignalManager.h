#pragma once

#include "framework/core/signals/SignalBus.h"
#include "framework/core/signals/SignalDispatcher.h"
#include "platform/container/Inject.h"

namespace CV::Framework::Network::Messages::LogFormatter {
class ILogFormatterResolver;
}  // namespace CV::Framework::Network::Messages::LogFormatter

namespace CV::Framework::Core::Signals {

/// The signal bus. Features know it as ISignalSender and ISignalSubscriber.
class SignalManager final : public Object, public ISignalSender, public ISignalSubscriber, public IDisposable {
 public:
  DESCRIBE_BASES(SignalManager, ISignalSender, ISignalSubscriber)

  using ISignalSender::Send;
  void Send(const AnySignal& signal) override;
  /// Empties the pool. The subscriptions stay.
  void Dispose() override;

 private:
  SignalPool& Pool() override;
  void AddHandler(TypeId type, const SignalHandler& handler) override;
  void RemoveHandler(TypeId type, const HandlerIdentity& identity) override;

  Inject<Network::Messages::LogFormatter::ILogFormatterResolver> _logFormatterResolver;
  SignalDispatcher _signalDispatcher;
  SignalPool _signalPool;
};

/// Binds the one signal bus of the process, made at the start. The bus also needs the log formatters that the
/// MessageInstaller binds.
struct SignalInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace CV::Framework::Core::Signals
