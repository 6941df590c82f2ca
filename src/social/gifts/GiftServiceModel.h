#pragma once

#include <optional>
#include <vector>

#include "platform/reactive/ReactiveDictionary.h"
#include "platform/reactive/ReactiveProperty.h"
#include "social/gifts/Gift.h"

namespace CV::Framework::Gifts {

using GiftTable = ReactiveDictionary<std::int64_t, GiftPtr>;
using SentGiftCounts = ReactiveDictionary<std::int64_t, std::int8_t>;
using WebGiftList = ReactiveProperty<std::optional<std::vector<WebGift>>>;

/// The player's gifts. A log-out clears nothing: the server's next list replaces it all.
class IGiftServiceModel {
 public:
  virtual ~IGiftServiceModel() = default;

  /// Those from friends that are still unclaimed.
  virtual const GiftTable& GiftById() const = 0;
  /// How many gifts each user has been sent in this period.
  virtual const SentGiftCounts& NumberOfSentByUid() const = 0;
  /// When the period ends, on the server's clock.
  virtual const ReactiveProperty<std::int64_t>& GiftResetTimestamp() const = 0;
  /// Nothing until the web API has answered.
  virtual const WebGiftList& UnclaimedWebGifts() const = 0;
  /// In seconds.
  virtual int WheelOfFortuneFreeSpinCooldown() const = 0;
  /// Raises its event even if the value is the same.
  virtual void SetWheelOfFortuneFreeSpinCooldown(int seconds) = 0;

  Event<int> WoFFreeSpinCooldownUpdatedEvent;
};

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
  void AddGift(const GiftPtr& gift) { _giftById.Set(gift->Id, gift); }
  void RemoveGift(std::int64_t id) { _giftById.Remove(id); }
  void UpdateNumberOfSentByUid(const OrderedMap<std::int64_t, std::int8_t>& counts);
  void IncrementNumberOfSentGifts(std::int64_t recipientId);
  void SetGiftResetTimestamp(std::int64_t timestamp) { _giftResetTimestamp = timestamp; }
  void SetUnclaimedWebGifts(std::vector<WebGift> gifts) { _unclaimedWebGifts.SetAndForceNotify(std::move(gifts)); }

 private:
  GiftTable _giftById;
  SentGiftCounts _numberOfSentByUid;
  ReactiveProperty<std::int64_t> _giftResetTimestamp;
  WebGiftList _unclaimedWebGifts;
  int _freeSpinCooldown = 0;
};

}  // namespace CV::Framework::Gifts
