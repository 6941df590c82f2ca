/*
 * Declares the giver's avatar of a mission row, which its owner drives through IMissionNpcItem: a
 * model first, then experience and speech bubble.
 */
#pragma once

#include "missions/ui/IMissionNpcItem.h"
#include "platform/widgets/Label.h"
#include "social/friends/IFriendAvatarComponentView.h"

namespace Plumtide::Scenes::Generic::Missions::MissionItems {

class MissionNpcItem final : public IMissionNpcItem {
 public:
  Seconds AnimateFriendshipLevel(Ref<Node> origin) override;
  void UpdateExperience() override;
  void ActivateSpeechBubble() override;
  // Removes the whole node, not just this component, so the owner must drop its reference, as
  // ShowGiver does.
  void Destroy() override { GetNode().Destroy(); }

 private:
  void OnModelApplied(const Services::Friends::Domain::NpcFriendPtr& npc) override;

  Wired<Services::Friends::IFriendAvatarComponentView> _friendAvatarComponentView{this, "friendAvatarComponentView"};
  Wired<Node> _speechBubbleObject{this, "speechBubbleObject"};
  Wired<Label> _speechBubbleText{this, "speechBubbleText"};
};

}  // namespace Plumtide::Scenes::Generic::Missions::MissionItems
