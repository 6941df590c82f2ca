/*
 * Keeps an index from sender to gift ids in step with the base class's gift table. It never polls:
 * the table's events drive each change.
 */
#include "social/gifts/PTDGiftServiceModel.h"

#include "framework/core/logging/PTDLogType.h"

namespace Plumtide::Social::Gifts {

using CV::Framework::Gifts::Gift;
using CV::Framework::Gifts::GiftTable;

PTDGiftServiceModel::PTDGiftServiceModel() {
  const GiftTable& gifts = GiftById();
  gifts.Added.Subscribe(_subscriptions, [this](const GiftTable::Change& added) { OnGiftAdded(*added.Value); });
  // The event carries the removed gift, which supplies the sender.
  gifts.Removed.Subscribe(_subscriptions, [this](const GiftTable::Change& removed) { OnGiftRemoved(*removed.Value); });
  gifts.Replaced.Subscribe(_subscriptions,
                           [] { CVLog::LogError(PTDLogType::Friends, "This operation isn't expected"); });
  // Without this, ids from before a ReplaceGifts would stay listed.
  gifts.Reset.Subscribe(_subscriptions, [this] { _userIdToGiftsMap.Clear(); });
}

void PTDGiftServiceModel::OnGiftAdded(const Gift& gift) {
  const int sender = static_cast<int>(gift.SenderId);
  if (const auto ids = _userIdToGiftsMap.GetOrDefault(sender)) {
    // The list is shared with the map and grows in place.
    ids->push_back(gift.Id);
  } else {
    _userIdToGiftsMap.Add(sender, std::make_shared<std::vector<std::int64_t>>(1, gift.Id));
  }
}

void PTDGiftServiceModel::OnGiftRemoved(const Gift& gift) {
  const int sender = static_cast<int>(gift.SenderId);
  const auto ids = _userIdToGiftsMap.GetOrDefault(sender);
  if (!ids) return;
  std::erase(*ids, gift.Id);
  // With gifts 1 and 2 from one sender, the entry outlives the removal of 1 and goes with 2.
  if (ids->empty()) _userIdToGiftsMap.Remove(sender);
}

}  // namespace Plumtide::Social::Gifts
