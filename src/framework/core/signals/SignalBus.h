#pragma once

// The two sides of the signal bus, which carries events between screens and services. Main thread only.

#include <memory>

#include "framework/core/signals/AnySignal.h"
#include "framework/core/signals/SignalPool.h"
#include "framework/core/signals/Subscriber.h"

namespace CV::Framework::Network::Messages::Domain {
struct IMessage;
}  // namespace CV::Framework::Network::Messages::Domain

namespace CV::Framework::Core::Signals {

template <class T>
concept BusSignal = InFamily<T, ISignal> && !InFamily<T, Network::Messages::Domain::IMessage>;

class ISignalSender {
 public:
  virtual ~ISignalSender() = default;

  /// Logs the signal and returns when every handler has run: `Send(LevelAchievedSignal{.Level = 3})`.
  template <BusSignal T>
  void Send(const T& signal) {
    Send(AnySignal(signal));
  }

  /// Afterwards the signal is cleared, and joins the pool.
  template <BusSignal T>
  void Send(std::unique_ptr<T> signal) {
    Send(AnySignal(*signal));
    Pool().Recycle(std::move(signal));
  }

  virtual void Send(const AnySignal& signal) = 0;

  template <BusSignal T>
  void SendEmpty() {
    Send(T());
  }

  /// A pooled signal. Worth it for one that is sent often and whose lists or texts should keep their memory.
  template <BusSignal T>
  std::unique_ptr<T> GetSignal() {
    return Pool().GetSignal<T>();
  }

 protected:
  virtual SignalPool& Pool() = 0;
};

template <class T>
using IsBusSignal = std::bool_constant<BusSignal<T>>;

class ISignalSubscriber : public Subscriber<IsBusSignal> {};

}  // namespace CV::Framework::Core::Signals
