#pragma once

namespace Plumtide::Scenes::FTUE {

/// The views of the film's scene, of the two clubhouse stages and of the scripted rounds' results.
void RegisterTutorialOpeningViews();

}  // namespace Plumtide::Scenes::FTUE
