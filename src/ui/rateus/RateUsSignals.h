#pragma once

#include <string>

#include "framework/core/signals/Signal.h"

namespace CV::Framework::RateUs {

/// Where a good rating leads: to the store's page, or to its own form if it has one.
enum class InternalPopupBehaviour { ShowStore, ShowNativePopup };
DESCRIBE_ENUM(InternalPopupBehaviour, ShowStore, ShowNativePopup)

struct RateUsSendedSignal : Signal {
  DESCRIBE(RateUsSendedSignal, (Signal), (EnabledStarsCount, InternalPopupBehaviour))
  int EnabledStarsCount = 0;
  RateUs::InternalPopupBehaviour InternalPopupBehaviour{};
};

struct FeedbackSendedSignal : Signal {
  DESCRIBE(FeedbackSendedSignal, (Signal), (Body))
  std::string Body;
};

struct TryShowFeedbackPopupSignal : Signal {
  DESCRIBE_BASES(TryShowFeedbackPopupSignal, Signal)
};

}  // namespace CV::Framework::RateUs
