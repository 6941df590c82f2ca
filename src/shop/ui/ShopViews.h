#pragma once

namespace Plumtide::Scenes::Clubhouse::UI::Shop {

/// The shop window, its tiles, the reward overview and the store stand-in's purchase dialog.
void RegisterShopViews();

}  // namespace Plumtide::Scenes::Clubhouse::UI::Shop
