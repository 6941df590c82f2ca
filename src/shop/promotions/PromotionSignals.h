/*
 * Defines the signal by which a promotion's tracker announces that its moment has come.
 */
#pragma once

#include <memory>

#include "framework/core/signals/Signal.h"
#include "shop/promotions/PromotionRecords.h"

namespace Plumtide::Scenes::Clubhouse::UI::PersonalPromotions::Signals {

/// A promotion may be shown now.
struct PromotionReady : Signal {
  DESCRIBE_BASES(PromotionReady, Signal)
  void Clear() { *this = {}; }
  // Shared, so a receiver may keep it after the tracker is gone.
  std::shared_ptr<Services::PersonalPromotions::Domain::PTDPromotionWithType> Promotion;
};

}  // namespace Plumtide::Scenes::Clubhouse::UI::PersonalPromotions::Signals
