#pragma once

#include <vector>

#include "platform/core/Object.h"

namespace Plumtide::Scenes::Clubhouse::UI::Town {

class TownMapGameNodeSpotView;
class TownMapTradeNodeSpotView;
class TownSectionView;

/// The town map's views, for the screens and introductions that point at its nodes.
class ITownMapPresenter {
 public:
  virtual ~ITownMapPresenter() = default;

  virtual std::vector<Ref<TownSectionView>> TownSections() const = 0;
  /// Section by section, in the order of the spots within each.
  virtual std::vector<Ref<TownMapGameNodeSpotView>> GameNodeSpots() const = 0;
  virtual std::vector<Ref<TownMapTradeNodeSpotView>> TradeNodeSpots() const = 0;
};

}  // namespace Plumtide::Scenes::Clubhouse::UI::Town
