/*
 * Shows a mission's giver by passing the friend's data and experience on to an avatar component,
 * with a speech bubble that stays hidden until it is asked for.
 */
#include "missions/ui/listitems/MissionNpcItem.h"

#include "framework/core/windows/WindowLayer.h"

namespace Plumtide::Scenes::Generic::Missions::MissionItems {

Seconds MissionNpcItem::AnimateFriendshipLevel(Ref<Node> origin) {
  // Without a friendship there is nothing to animate, and 0s tells the caller not to wait.
  if (!Model || !Model->Friendship) return 0s;
  return _friendAvatarComponentView->AnimateFriendshipLevel(Model->Friendship->Experience, WindowLayer::PopUp, origin);
}

void MissionNpcItem::UpdateExperience() {
  if (Model && Model->Friendship) _friendAvatarComponentView->SetToExperience(Model->Friendship->Experience);
}

void MissionNpcItem::ActivateSpeechBubble() { _speechBubbleObject->SetActive(true); }

void MissionNpcItem::OnModelApplied(const Services::Friends::Domain::NpcFriendPtr& npc) {
  _friendAvatarComponentView->ApplyModel(npc);
  _speechBubbleText->SetColor(npc->Color);
  // Applying a model hides the bubble again, so ActivateSpeechBubble has to come afterwards.
  _speechBubbleObject->SetActive(false);
}

}  // namespace Plumtide::Scenes::Generic::Missions::MissionItems
