#pragma once

#include "ui/rateus/RateUsSignals.h"

namespace CV::Framework::RateUs {

class IRateUsPopupManager {
 public:
  virtual ~IRateUsPopupManager() = default;

  /// Asks only a player who has played or started the game often enough, and has not rated it well yet.
  virtual void TryShowRateUsPopup(InternalPopupBehaviour behaviour) = 0;
  virtual void ShowRateUsPopup(InternalPopupBehaviour behaviour) = 0;
};

}  // namespace CV::Framework::RateUs
