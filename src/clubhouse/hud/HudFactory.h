/*
 * Declares the factory that makes the HUD views, with one template path and one creating method
 * for each view.
 */
#pragma once

#include "engine/core/PtdFactory.h"

namespace Plumtide::Scenes::Clubhouse {

class ClubhouseHudView;
class FriendClubhouseHudView;
class GameAnnouncementView;
}  // namespace Plumtide::Scenes::Clubhouse
namespace CV::Framework::Inventory::UI::RewardOverview {
class RewardOverviewWindowView;
}
namespace Plumtide::Scenes::Clubhouse {
class SectionUnlockDialogView;

/// Makes the clubhouse's HUDs and their pop-ups from their templates.
class HudFactory final : public Engine::Core::PtdFactory {
 public:
  DESCRIBE_BASES(HudFactory, PtdFactory)

  static constexpr const char* ClubhouseHudPath = "MetaGameUI/MainHUD/ClubhouseHUD.prefab";
  // The path is a plain string, so the compiler can't tell whether the template fits the view type
  // it is used with.
  static constexpr const char* FriendClubhouseHudPath = "MetaGameUI/MainHUD/FriendClubhouseHUD.prefab";
  static constexpr const char* SectionUnlockDialogPath = "MetaGameUI/SectionUnlockDialog/SectionUnlockDialog.prefab";
  static constexpr const char* GameAnnouncementPath = "Clubhouse/GameAnnouncement.prefab";
  static constexpr const char* GiftRewardOverviewPath = "FriendList/FriendListRewardOverlay.prefab";

  // HudWindowMapper registers these methods by member pointer, so a change of signature must still
  // fit IWindowRegistration::Register.
  Task<Ref<ClubhouseHudView>> CreateClubhouseHud(Ref<Node> parent);
  Task<Ref<FriendClubhouseHudView>> CreateFriendClubhouseHud(Ref<Node> parent);
  Task<Ref<SectionUnlockDialogView>> CreateSectionUnlockDialog(Ref<Node> parent);
  Task<Ref<GameAnnouncementView>> CreateGameAnnouncement(Ref<Node> parent);
  Task<Ref<CV::Framework::Inventory::UI::RewardOverview::RewardOverviewWindowView>> CreateGiftRewardOverview(
      Ref<Node> parent);
};

}  // namespace Plumtide::Scenes::Clubhouse
