#pragma once

#include <memory>

#include "platform/container/Container.h"

namespace CV::Framework::Core {
class IWindowManager;
}  // namespace CV::Framework::Core
namespace CV::Framework::Core::WindowSystem::Windows {
class IWindowController;
}  // namespace CV::Framework::Core::WindowSystem::Windows

namespace Plumtide::Scenes::Clubhouse {

/// The announcement, for a clubhouse scene, whose mapper registers the HUD's windows.
void InstallClubhouseHud(Container& container);
/// The HUD's windows and their factory, for a scene without the clubhouse's mapper.
void InstallHudWindows(Container& container);
void RegisterHudViews();

/// The player's own HUD, on the screen layer.
std::shared_ptr<CV::Framework::Core::WindowSystem::Windows::IWindowController> OpenOwnClubhouseHud(
    CV::Framework::Core::IWindowManager& windowManager);
/// That of the friend whom the player is visiting.
std::shared_ptr<CV::Framework::Core::WindowSystem::Windows::IWindowController> OpenFriendClubhouseHud(
    CV::Framework::Core::IWindowManager& windowManager, Container& container);

}  // namespace Plumtide::Scenes::Clubhouse
