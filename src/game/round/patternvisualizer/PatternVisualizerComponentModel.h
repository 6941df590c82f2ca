#pragma once

#include <deque>

#include "engine/views/PanelPresenter.h"
#include "game/round/cards/IPatternVisualizer.h"

namespace Plumtide::Scenes::Game::UI::PatternVisualizer {

/// A combo waiting to be shown, with the supplies that it pays.
struct QueuedPattern {
  PlatformClient::Messages::Sync::Game::Domain::GamePattern Pattern;
  Ref<ICardComponentView> Card;
  int Amount = 0;
};

class PatternVisualizerComponentModel final : public Engine::Core::PanelModel {
 public:
  /// The combos of all cards, in order of arrival.
  std::deque<QueuedPattern> PatternsToVisualize;
};

}  // namespace Plumtide::Scenes::Game::UI::PatternVisualizer
