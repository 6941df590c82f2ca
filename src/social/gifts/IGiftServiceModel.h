#pragma once

#include <optional>
#include <vector>

#include "platform/reactive/ReactiveDictionary.h"
#include "platform/reactive/ReactiveProperty.h"
#include "social/gifts/domain/Gift.h"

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

}  // namespace CV::Framework::Gifts
