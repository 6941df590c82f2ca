#pragma once

#include "platform/container/Container.h"

namespace CV::Framework::Core {
class IWindowManager;
}

namespace Plumtide::Scenes::Clubhouse {

/// The HUDs' factory and windows, and the announcement, for a clubhouse scene.
void InstallClubhouseHud(Container& container);
void RegisterHudViews();

/// The player's own HUD, on the screen layer.
void OpenOwnClubhouseHud(CV::Framework::Core::IWindowManager& windowManager);
/// That of the friend whom the player is visiting.
void OpenFriendClubhouseHud(CV::Framework::Core::IWindowManager& windowManager, Container& container);

}  // namespace Plumtide::Scenes::Clubhouse
