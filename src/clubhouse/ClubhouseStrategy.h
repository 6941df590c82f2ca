#pragma once

#include <memory>

#include "framework/core/windows/IWindowController.h"
#include "platform/container/Inject.h"

namespace Plumtide::Scenes::Clubhouse::Installer::Strategies {

using WindowSystem::Windows::IWindowController;

/// Whether the scene shows the player's own clubhouse or a friend's, which opens its own HUD.
class IClubhouseStrategy {
 public:
  virtual ~IClubhouseStrategy() = default;
  /// The HUD's window, or none while there is no HUD.
  virtual std::shared_ptr<IWindowController> OpenHud() = 0;
};

class OwnClubhouseStrategy final : public Object, public IClubhouseStrategy {
 public:
  DESCRIBE_BASES(OwnClubhouseStrategy, IClubhouseStrategy)
  std::shared_ptr<IWindowController> OpenHud() override;

 private:
  Inject<Container> _container;
};

class FriendClubhouseStrategy final : public Object, public IClubhouseStrategy {
 public:
  DESCRIBE_BASES(FriendClubhouseStrategy, IClubhouseStrategy)
  std::shared_ptr<IWindowController> OpenHud() override;

 private:
  Inject<Container> _container;
};

}  // namespace Plumtide::Scenes::Clubhouse::Installer::Strategies
