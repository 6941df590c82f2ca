#pragma once

#include <vector>

#include "social/gifts/domain/Gift.h"

namespace CV::Framework::Gifts {

/// Sends and claims gifts. It checks no limits, and each outcome comes as a signal of GiftSignals.h.
class IGiftService {
 public:
  virtual ~IGiftService() = default;

  /// Lists them without claiming.
  virtual void FetchWebGifts() = 0;
  virtual void ClaimWebGifts() = 0;
  virtual void SendGift(std::vector<std::int64_t> recipients, std::int64_t productId) = 0;
  virtual void ClaimGift(std::vector<std::int64_t> giftIds) = 0;
  virtual void ClaimGift(const std::vector<GiftPtr>& gifts) = 0;
};

}  // namespace CV::Framework::Gifts
