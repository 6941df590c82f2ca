/*
 * Answers the top bar's questions from the profile, delivery and shop services at each call, and
 * stores no result itself.
 */
#include "bootstrap/TopBarFeed.h"

#include "clubhouse/delivery/IDeliveryItemsService.h"
#include "profile/player/IPTDProfileModel.h"
#include "shop/catalog/IShopModel.h"
#include "shop/purchasing/IPurchaseService.h"

namespace Plumtide {

const Nio::Segment* TopBarFeed::PlayerLevelSegment() const { return _playerModel->GetPlayerLevelSegment(); }

// Adds up the experience in the bundles that unclaimed mails promise: one mail with 50 and one
// with 20 give 70.
std::int64_t TopBarFeed::UnclaimedExperience() const {
  std::int64_t experience = 0;
  for (const auto& mail : _deliveryItemsService->GetAllUnclaimedMails()) {
    const auto bundle = _shopModel->TryGetEntity<CV::Framework::Shop::Data::Entities::Bundle>(mail->RewardProductId);
    // A mail whose product is not a bundle the shop model knows counts for nothing.
    if (!bundle) continue;
    for (const auto& item : bundle->Items()) {
      if (item->Type == CV::Framework::Inventory::MerchandiseType::Experience) experience += item->Amount;
    }
  }
  return experience;
}

bool TopBarFeed::IsStoreAvailable() const { return _ptdPurchaseService->IsAvailable(); }

}  // namespace Plumtide
