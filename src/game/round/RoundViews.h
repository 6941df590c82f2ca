/*
 * Declares the call that registers the round's view types.
 */
#pragma once

namespace Plumtide::Scenes::Game {

void RegisterRoundViews();

}  // namespace Plumtide::Scenes::Game
