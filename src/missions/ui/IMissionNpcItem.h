#pragma once

// The portrait of a mission's giver as the missions' rows and toasts drive it. The NPC factory makes it.

#include "engine/views/ComponentView.h"
#include "platform/core/Time.h"
#include "platform/scene/Node.h"
#include "social/friends/domain/Friend.h"

namespace Plumtide::Scenes::Generic::Missions::MissionItems {

/// The giver's portrait with the friendship bar, and a speech bubble.
class IMissionNpcItem : public Engine::Components::UI::ComponentView<Services::Friends::Domain::NpcFriendPtr> {
 public:
  /// Gives how long the bar takes; none without friendship data.
  virtual Seconds AnimateFriendshipLevel(Ref<Node> origin) = 0;
  virtual void UpdateExperience() = 0;
  virtual void ActivateSpeechBubble() = 0;
  virtual void Destroy() = 0;
};

}  // namespace Plumtide::Scenes::Generic::Missions::MissionItems
