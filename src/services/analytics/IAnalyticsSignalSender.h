#pragma once

#include "framework/core/signals/AnySignal.h"
#include "services/analytics/AnalyticsSignals.h"

namespace CV::Framework::Analytics::SignalBus {

/// How features report an event, without knowing which backends are interested in it.
class IAnalyticsSignalSender {
 public:
  virtual ~IAnalyticsSignalSender() = default;

  /// `Send(MailReadAnalyticSignal{.MailId = id})`, or `Send<AppLoadingLoggedInSignal>()`.
  template <InFamily<Domain::IAnalyticsSignal> T>
  void Send(const T& signal = {}) {
    SendSignal(AnySignal(signal));
  }

  virtual void SendSignal(const AnySignal& signal) = 0;
};

}  // namespace CV::Framework::Analytics::SignalBus

namespace Plumtide {
using CV::Framework::Analytics::SignalBus::IAnalyticsSignalSender;
}
