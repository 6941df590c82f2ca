#pragma once

namespace Plumtide::Scenes::FTUE {

/// The views of the scripts of the tutorial's two rounds.
void RegisterRoundScriptViews();

}  // namespace Plumtide::Scenes::FTUE
