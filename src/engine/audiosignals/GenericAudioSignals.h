/*
 * Declares the signals for sounds used across screens, grouped by namespace. All but one name a
 * fixed sound through the macro; RewardCollected chooses its sound from a field when SettingName
 * is called.
 */
#pragma once

// The sounds that several screens share. Stingers are the short musical phrases that mark a success.

#include "engine/audiosignals/IAudioSignal.h"

namespace Plumtide::Scenes::Generic::Signals::Audio {

AUDIO_SIGNAL(BuyClicked, "Generic/sfx_tap_buy.asset");
AUDIO_SIGNAL(LevelUpOverviewAppear, "Generic/LevelUp/sfx_player_levelup.asset");
AUDIO_SIGNAL(ListItemAppeared, "Generic/sfx_list_item_appear.asset");
AUDIO_SIGNAL(PopUpClosed, "Generic/sfx_pop_up_closed.asset");
AUDIO_SIGNAL(PopUpOpened, "Generic/sfx_pop_up_opened.asset");

namespace Inventory {
AUDIO_SIGNAL(InventoryItemClicked, "Generic/sfx_tap_inventoryitem.asset");
AUDIO_SIGNAL(InventoryTabSwitched, "Generic/sfx_tap_switchtabs.asset");
}  // namespace Inventory

namespace Stingers {

AUDIO_SIGNAL(ExperienceGained, "Stingers/stg_pt_reward_experiencepoints.asset");
// AudioMapper passes the name on as it is written, so the space counts.
AUDIO_SIGNAL(FirstOwnPlayerBingoClaimed, "Stingers/stg_pt_first bingo.asset");
AUDIO_SIGNAL(GameMusicChanged, "Stingers/stg_pt_game_music_transition.asset");
AUDIO_SIGNAL(LevelUpOverviewAppeared, "Stingers/stg_pt_levelup.asset");
AUDIO_SIGNAL(PowerUpObtained, "Stingers/stg_pt_powerup_obtained.asset");
AUDIO_SIGNAL(ResultScreenCelebration, "Stingers/stg_pt_celebration_a.asset");
AUDIO_SIGNAL(ShopPurchaseSuccessful, "Stingers/stg_pt_purchase_succesfull.asset");

namespace Domain {

// A new kind also needs a case in RewardCollected::SettingName, which throws for one it does not
// know.
enum class CollectedRewardType { Normal, Special, VerySpecial };
DESCRIBE_ENUM(CollectedRewardType, Normal, Special, VerySpecial)

}  // namespace Domain

using Domain::CollectedRewardType;

// Written out by hand because the macro makes only signals without fields.
struct RewardCollected : Signal, Engine::Audio::IAudioSignal {
  DESCRIBE(RewardCollected, (Signal, IAudioSignal), (CollectedRewardType))
  std::string SettingName() const;
  // Puts the kind back to Normal, so that a signal used again does not keep the last reward's.
  void Clear() { *this = {}; }

  // The member hides the enum of the same name within the struct, hence the `Domain::`.
  // AudioSignalTypes::Add asks a new signal for its sound, and with this default gets the normal
  // stinger.
  Domain::CollectedRewardType CollectedRewardType = Domain::CollectedRewardType::Normal;
};

}  // namespace Stingers

}  // namespace Plumtide::Scenes::Generic::Signals::Audio
