/*
 * Holds the gift state in reactive containers that the interface exposes as const references, so
 * readers can observe changes while the service makes them through the concrete class.
 */
#pragma once

#include <vector>

#include "social/gifts/IGiftServiceModel.h"

namespace CV::Framework::Gifts {

class GiftServiceModel : public Object, public virtual IGiftServiceModel {
 public:
  DESCRIBE_BASES(GiftServiceModel, IGiftServiceModel)

  const GiftTable& GiftById() const override { return _giftById; }
  const SentGiftCounts& NumberOfSentByUid() const override { return _numberOfSentByUid; }
  const ReactiveProperty<std::int64_t>& GiftResetTimestamp() const override { return _giftResetTimestamp; }
  const WebGiftList& UnclaimedWebGifts() const override { return _unclaimedWebGifts; }
  int WheelOfFortuneFreeSpinCooldown() const override { return _freeSpinCooldown; }
  void SetWheelOfFortuneFreeSpinCooldown(int seconds) override;

  // For the service alone.
  void ReplaceGifts(const std::vector<GiftPtr>& gifts);
  // The id is read through the pointer, so the gift must not be null.
  void AddGift(const GiftPtr& gift) { _giftById.Set(gift->Id, gift); }
  void RemoveGift(std::int64_t id) { _giftById.Remove(id); }
  void UpdateNumberOfSentByUid(const OrderedMap<std::int64_t, std::int8_t>& counts);
  void IncrementNumberOfSentGifts(std::int64_t recipientId);
  void SetGiftResetTimestamp(std::int64_t timestamp) { _giftResetTimestamp = timestamp; }
  // Notifies even when the list is the same as before, so observers learn that an answer has come.
  void SetUnclaimedWebGifts(std::vector<WebGift> gifts) { _unclaimedWebGifts.SetAndForceNotify(std::move(gifts)); }

 private:
  GiftTable _giftById;
  SentGiftCounts _numberOfSentByUid;
  ReactiveProperty<std::int64_t> _giftResetTimestamp;
  WebGiftList _unclaimedWebGifts;
  // A plain int, so observers hear of a change through the event that the setter raises.
  int _freeSpinCooldown = 0;
};

}  // namespace CV::Framework::Gifts
