/*
 * Connects an adapter to the signal bus, and lets the editor's adapter log the whole analytics
 * family through one subscription.
 */
#include "services/analytics/AnalyticsAdapter.h"

#include "framework/core/logging/CVLog.h"
#include "services/analytics/AnalyticsSignals.h"

using CV::Framework::Analytics::SignalBus::Domain::IAnalyticsSignal;

namespace CV::Framework::Analytics {

// The subscriber has to be stored first, since Subscribe reaches it through Subscriber().
void AnalyticsAdapter::Init(ISignalSubscriber& subscriber) {
  _subscriber = &subscriber;
  Subscribe();
}

void EditorAdapter::Subscribe() {
  Subscriber().Subscribe<IAnalyticsSignal>(this, [](const AnySignal& signal) {
    const std::string_view name = signal.Type().Id.Name();
    CVLog::Log(LogType::AnalyticsEvent, "{0}: {{ {1} }}", name, fmt::format("[{}]", name));
  });
}

}  // namespace CV::Framework::Analytics
