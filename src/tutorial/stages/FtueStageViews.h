#pragma once

namespace Plumtide::Scenes::FTUE {

/// The views of the card selection, catalog, missions and name selection stages, and the welcome letter's.
void RegisterFtueStageViews();

}  // namespace Plumtide::Scenes::FTUE
