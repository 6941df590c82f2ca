#pragma once

namespace Plumtide::Scenes::Game {

/// The views of the round's screen, its overlays and its settings menu.
void RegisterRoundScreenViews();

}  // namespace Plumtide::Scenes::Game
