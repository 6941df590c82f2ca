/*
 * Pairs each HUD view type with its template path and leaves the making to InstantiateObject,
 * under the parent that the caller gives.
 */
#include "clubhouse/hud/HudFactory.h"

#include "clubhouse/hud/ClubhouseHudView.h"
#include "clubhouse/hud/FriendClubhouseHud.h"
#include "clubhouse/hud/GameAnnouncement.h"
#include "clubhouse/hud/SectionUnlockDialogView.h"
#include "framework/rewardwindow/RewardOverviewWindow.h"

namespace Plumtide::Scenes::Clubhouse {

// No coroutine of its own: the task of InstantiateObject is passed on, so the caller waits for the
// view itself.
Task<Ref<ClubhouseHudView>> HudFactory::CreateClubhouseHud(Ref<Node> parent) {
  return InstantiateObject<ClubhouseHudView>(ClubhouseHudPath, parent);
}

Task<Ref<FriendClubhouseHudView>> HudFactory::CreateFriendClubhouseHud(Ref<Node> parent) {
  return InstantiateObject<FriendClubhouseHudView>(FriendClubhouseHudPath, parent);
}

Task<Ref<SectionUnlockDialogView>> HudFactory::CreateSectionUnlockDialog(Ref<Node> parent) {
  return InstantiateObject<SectionUnlockDialogView>(SectionUnlockDialogPath, parent);
}

Task<Ref<GameAnnouncementView>> HudFactory::CreateGameAnnouncement(Ref<Node> parent) {
  return InstantiateObject<GameAnnouncementView>(GameAnnouncementPath, parent);
}

// The view type is the framework's general reward overview; the path alone makes it the gift
// variant.
Task<Ref<CV::Framework::Inventory::UI::RewardOverview::RewardOverviewWindowView>> HudFactory::CreateGiftRewardOverview(
    Ref<Node> parent) {
  return InstantiateObject<CV::Framework::Inventory::UI::RewardOverview::RewardOverviewWindowView>(
      GiftRewardOverviewPath, parent);
}

}  // namespace Plumtide::Scenes::Clubhouse
