#pragma once

// A friend's badge as the screens that place one in their templates drive it: the picture, the name and, for a
// townsperson, the friendship bar.

#include <cstdint>

#include "engine/views/ComponentView.h"
#include "framework/core/windows/WindowLayer.h"
#include "social/friends/domain/Friend.h"
#include "ui/topbar/LevelVisualizerComponent.h"

namespace Plumtide::Services::Friends {

class IFriendAvatarComponentView : public Engine::Components::UI::ComponentView<Domain::FriendPtr> {
 public:
  virtual Scenes::Generic::UI::TopBar::LevelVisualizer::LevelImageComponent& LevelFillComponent() const = 0;

  /// Gives how long the bar takes. Without an origin, or for a fall, the bar moves without hearts.
  virtual Seconds AnimateFriendshipLevel(std::int64_t newExperience, WindowLayer animationLayer, Ref<Node> origin) = 0;
  virtual void SetToExperience(std::int64_t newExperience) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

}  // namespace Plumtide::Services::Friends
