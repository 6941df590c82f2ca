/*
 * Declares a signal type for each sound and ties it to the path of its settings asset. Most have a
 * fixed path and carry no data of their own here. ClubItemSelected works its path out from the
 * item's name, and DeliveryTruckDriving brings along the node that its sound belongs to.
 */
#pragma once

// The sounds of the clubhouse: building, the catalog and deliveries.

#include "engine/audiosignals/IAudioSignal.h"

namespace Plumtide::Scenes::Clubhouse::Signals {

// This signal and the next stand directly in Signals, outside the Audio namespace that holds the
// others.
AUDIO_SIGNAL(ClubhouseSectionRewardCollected, "Clubhouse/sfx_section_reward_collected.asset");
AUDIO_SIGNAL(UtilityItemUsed, "Clubhouse/sfx_utility_item_used.asset");

namespace Audio {

AUDIO_SIGNAL(ClubhouseSectionUnlocked, "Clubhouse/sfx_section_unlocked.asset");

/// Only some kinds of item have a sound; they are known by a word in their name.
struct ClubItemSelected : Signal, Engine::Audio::IAudioSignal {
  DESCRIBE(ClubItemSelected, (Signal, IAudioSignal), (ClubItemName))
  std::string SettingName() const;
  // Assigning a fresh signal resets the bases along with the name.
  void Clear() { *this = {}; }

  // Must be set before SettingName is called, which derives the path from it:
  // "deco_slotmachine_02" leads to the slot machine sound.
  std::string ClubItemName;
};

}  // namespace Audio

namespace Audio::BuildMode {
AUDIO_SIGNAL(ClubItemRemoved, "Clubhouse/BuildMode/sfx_item_remove.asset");
AUDIO_SIGNAL(ClubItemSwapped, "Clubhouse/BuildMode/sfx_item_swap.asset");
AUDIO_SIGNAL(ClubItemTapped, "Clubhouse/BuildMode/sfx_item_selection.asset");
AUDIO_SIGNAL(ClubhouseNewItemPlaced, "Clubhouse/BuildMode/sfx_new_item_placed.asset");
AUDIO_SIGNAL(ItemSwapMenuDoneClicked, "Clubhouse/BuildMode/sfx_swap_menu_done.asset");
}  // namespace Audio::BuildMode

namespace Audio::Catalog {
AUDIO_SIGNAL(CatalogPageFlip, "Clubhouse/Catalog/sfx_catalog_flippage.asset");
AUDIO_SIGNAL(CatalogStampAppear, "Clubhouse/Catalog/sfx_catalog_stamp.asset");
AUDIO_SIGNAL(ItemProgressToastAppeared, "Clubhouse/Catalog/sfx_item_progress_toast.asset");
}  // namespace Audio::Catalog

namespace Audio::DeliveryTruck {

AUDIO_SIGNAL(DeliveryBoxOpened, "Clubhouse/DeliveryTruck/sfx_deliverytruck_openbox.asset");
AUDIO_SIGNAL(DeliveryTruckHonking, "Clubhouse/DeliveryTruck/sfx_deliverytruck_honk.asset");
// Its asset lies directly in the Clubhouse folder, unlike the others of this namespace.
AUDIO_SIGNAL(DeliveryTruckLanded, "Clubhouse/sfx_safe_dropimpact.asset");
AUDIO_SIGNAL(DeliveryTruckStopping, "Clubhouse/DeliveryTruck/sfx_deliverytruck_stopping.asset");
AUDIO_SIGNAL(VaultDeliveryStart, "Clubhouse/DeliveryTruck/sfx_safe_falling.asset");

// Written out instead of using the macro because it takes the truck's node as Parent.
struct DeliveryTruckDriving : Signal, Engine::Audio::IMovingAudioSignal {
  DESCRIBE_BASES(DeliveryTruckDriving, Signal, IMovingAudioSignal)
  explicit DeliveryTruckDriving(Ref<Node> truck = {}) { Parent = std::move(truck); }
  static constexpr const char* SettingName() { return "Clubhouse/DeliveryTruck/sfx_deliverytruck_enginedriving.asset"; }
  // Only the node needs clearing, since the path is static.
  void Clear() { Parent = nullptr; }
};

}  // namespace Audio::DeliveryTruck

namespace Audio::Shop {
// The one sound here whose asset lies outside the Clubhouse folder.
AUDIO_SIGNAL(ShopPurchaseSuccessful, "Shop/sfx_shop_purchase_succes.asset");
}  // namespace Audio::Shop

}  // namespace Plumtide::Scenes::Clubhouse::Signals
