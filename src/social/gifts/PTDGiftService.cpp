/*
 * Finds the shop bundles that can be given to friends and marks friends whose gift failed. The
 * bundles come from the shop's gift category, through the subcategory that the config names, and
 * are then cached.
 */
#include "social/gifts/PTDGiftService.h"

#include "framework/core/logging/PTDLogType.h"
#include "shop/catalog/IShopModel.h"
#include "social/friends/IFriendServiceModel.h"

namespace Plumtide::Social::Gifts {

using CV::Framework::Shop::Data::Entities::Category;

const std::vector<std::int64_t>& PTDGiftService::GetAvailableGiftIds() {
  // An empty result is not kept: the search runs again on the next call, so asking before the shop
  // has its bundles does no lasting harm.
  if (_availableGiftIds.empty()) _availableGiftIds = FindGiftableBundles();
  return _availableGiftIds;
}

void PTDGiftService::OnGiftSendSynced(const CV::Framework::Gifts::GiftSendSync& sync) {
  for (const auto& [recipientId, result] : sync.GiftStatusCodes) {
    if (result == CV::Framework::Gifts::GiftSendResult::Success) continue;
    // Recipients who are not known to the friend model are passed over.
    if (const auto recipient = _friendModel->GetUser(recipientId)) recipient->HasGiftErrorOccured = true;
  }
}

std::vector<std::int64_t> PTDGiftService::FindGiftableBundles() const {
  const int categoryId = _config->FriendGiftsCategoryId;
  // 0 is the config's default and so means that the parameter never arrived.
  if (categoryId == 0) {
    CVLog::LogError(PTDLogType::Friends,
                    "No friend gifts available because server param is not set: "
                    "GAME_SHOP_GIFTS_FRIEND_GIFTS_SUBCATEGORY");
    return {};
  }
  const auto roots = _shopModel->RootCategories();
  const auto gifts = std::ranges::find(roots, CV::Framework::Shop::Data::Raw::CategoryType::Gifts, &Category::Type);
  // A shop without a gift category yields an empty list and no log entry.
  if (gifts == roots.end()) return {};

  const auto subcategories = (*gifts)->Subcategories();
  const auto friendGifts = std::ranges::find(subcategories, categoryId, &Category::Id);
  if (friendGifts == subcategories.end()) {
    CVLog::LogError(PTDLogType::Friends, "No friend gifting category found with id: {0}", categoryId);
    return {};
  }
  std::vector<std::int64_t> ids;
  for (const auto& bundle : (*friendGifts)->Bundles()) ids.push_back(bundle->Id);
  return ids;
}

}  // namespace Plumtide::Social::Gifts
