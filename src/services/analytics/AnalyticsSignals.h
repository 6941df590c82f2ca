#pragma once

#include "framework/core/signals/Signal.h"

namespace CV::Framework::Analytics::SignalBus::Domain {

/// The family of the signals that are sent only to be reported. They travel on the ordinary signal bus.
struct IAnalyticsSignal : ISignal {
  DESCRIBE_BASES(IAnalyticsSignal, ISignal)
};

struct IEmptyAnalyticsSignal : IAnalyticsSignal {
  DESCRIBE_BASES(IEmptyAnalyticsSignal, IAnalyticsSignal)
};

/// The base of those with a payload.
struct AnalyticsSignal : IAnalyticsSignal {
  DESCRIBE_BASES(AnalyticsSignal, IAnalyticsSignal)
};

struct EmptyAnalyticsSignal : IEmptyAnalyticsSignal {
  DESCRIBE_BASES(EmptyAnalyticsSignal, IEmptyAnalyticsSignal)
};

}  // namespace CV::Framework::Analytics::SignalBus::Domain
