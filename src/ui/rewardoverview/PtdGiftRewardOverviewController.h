#pragma once

#include "ui/rewardoverview/PtdRewardOverviewWindow.h"

namespace Plumtide::Scenes::Clubhouse {

/// The gifts just claimed from friends, as a window of their own; it behaves as every reward overview.
class PtdGiftRewardOverviewController final : public Generic::UI::RewardOverview::PtdRewardOverviewWindowController {};

}  // namespace Plumtide::Scenes::Clubhouse
