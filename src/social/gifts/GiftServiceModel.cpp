/*
 * Changes the model's gift tables and tells observers, with full lists from the server replacing
 * what was held.
 */
#include "social/gifts/GiftServiceModel.h"

namespace CV::Framework::Gifts {

void GiftServiceModel::SetWheelOfFortuneFreeSpinCooldown(int seconds) {
  _freeSpinCooldown = seconds;
  WoFFreeSpinCooldownUpdatedEvent.Raise(seconds);
}

void GiftServiceModel::ReplaceGifts(const std::vector<GiftPtr>& gifts) {
  // Without the clear, gifts missing from the new list would linger.
  _giftById.Clear();
  for (const GiftPtr& gift : gifts) AddGift(gift);
}

void GiftServiceModel::UpdateNumberOfSentByUid(const OrderedMap<std::int64_t, std::int8_t>& counts) {
  _numberOfSentByUid.Clear();
  for (const auto& [userId, count] : counts) _numberOfSentByUid.Set(userId, count);
}

void GiftServiceModel::IncrementNumberOfSentGifts(std::int64_t recipientId) {
  // An unknown recipient counts as 0, so a first gift stores 1.
  _numberOfSentByUid.Set(recipientId, static_cast<std::int8_t>(_numberOfSentByUid.GetOrDefault(recipientId) + 1));
}

}  // namespace CV::Framework::Gifts
