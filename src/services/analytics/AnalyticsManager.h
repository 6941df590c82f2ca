#pragma once

#include <memory>
#include <set>

#include "services/analytics/AnalyticsAdapter.h"
#include "services/analytics/IAnalyticsSignalSender.h"

namespace CV::Framework::Analytics {

using SignalBus::IAnalyticsSignalSender;

class IAnalyticsManager : public IAnalyticsSignalSender {
 public:
  DESCRIBE_BASES(IAnalyticsManager, IAnalyticsSignalSender)

  /// The adapter reports from now on, for as long as the manager lives.
  virtual void RegisterAdapter(std::shared_ptr<IAnalyticsAdapter> adapter) = 0;
};

/// Holds the adapters, and passes analytics signals to them over the signal bus.
class AnalyticsManager final : public Object, public IAnalyticsManager {
 public:
  DESCRIBE_BASES(AnalyticsManager, IAnalyticsManager)

  void RegisterAdapter(std::shared_ptr<IAnalyticsAdapter> adapter) override;
  void SendSignal(const AnySignal& signal) override { _signalSender->Send(signal); }

 private:
  Inject<ISignalSender> _signalSender;
  Inject<ISignalSubscriber> _signalSubscriber;
  std::set<std::shared_ptr<IAnalyticsAdapter>> _adapters;
};

}  // namespace CV::Framework::Analytics
