/*
 * Chooses the sound of a selected club item by searching its name for the keys of a fixed table,
 * from top to bottom.
 */
#include "clubhouse/sfx/ClubhouseAudioSignals.h"

#include <string_view>

namespace Plumtide::Scenes::Clubhouse::Signals::Audio {
namespace {

// The underscores make a key match a whole word: "_bar_" does not occur in "deco_barrel_01".
// "_fireworks" is open at its end and also matches longer words.
struct ItemSound {
  std::string_view Key;
  const char* SettingName;
};

/// The first key that occurs in the item's name decides.
constexpr ItemSound ItemSounds[]{
    {"_bar_", "Clubhouse/Item/sfx_item_bar.asset"},
    {"_kitchen_", "Clubhouse/Item/sfx_item_kitchen.asset"},
    {"_roulettetable_", "Clubhouse/Item/sfx_item_roulettetable.asset"},
    {"_slotmachine_", "Clubhouse/Item/sfx_item_slotmachine.asset"},
    {"_hut_", "Clubhouse/Item/sfx_item_tikibar.asset"},
    {"_fireworks", "Clubhouse/Item/sfx_item_fireworks.asset"},
    {"_prizestand_", "Clubhouse/Item/sfx_item_prizestand.asset"},
    {"_musicstage_", "Clubhouse/Item/sfx_item_musicstage.asset"},
    {"_pool_", "Clubhouse/Item/sfx_item_pool.asset"},
    {"_cashregister_", "Clubhouse/Item/sfx_item_cashregister.asset"},
    {"_vehicle_", "Clubhouse/Item/sfx_item_engineidle.asset"},
};

}  // namespace

std::string ClubItemSelected::SettingName() const {
  for (const ItemSound& sound : ItemSounds) {
    // The search respects case. "deco_pool_bar_01" contains both "_pool_" and "_bar_" and gets the
    // bar sound, which stands higher in the table.
    if (ClubItemName.find(sound.Key) != std::string::npos) return sound.SettingName;
  }
  return {};
}

}  // namespace Plumtide::Scenes::Clubhouse::Signals::Audio
