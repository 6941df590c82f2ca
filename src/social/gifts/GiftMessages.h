#pragma once

// Gifts on the message bus.

#include <vector>

#include "framework/core/messages/Message.h"
#include "platform/core/OrderedMap.h"
#include "social/gifts/domain/Gift.h"

namespace CV::Framework::Gifts {

/// The whole picture of the present period.
struct GiftListSync : MessageSync {
  DESCRIBE(GiftListSync, (MessageSync), (NextResetInSeconds, NumberOfSentByUid, UnclaimedGifts))

  std::int64_t NextResetInSeconds = -1;
  OrderedMap<std::int64_t, std::int8_t> NumberOfSentByUid;
  std::vector<GiftPtr> UnclaimedGifts;
};

struct GiftNotificationSync : MessageSync {
  DESCRIBE(GiftNotificationSync, (MessageSync), (Gift))

  GiftPtr Gift;
};

/// Both maps go by the recipient's id.
struct GiftSendSync : MessageSync {
  DESCRIBE(GiftSendSync, (MessageSync), (StatusCode, Gifts, GiftStatusCodes))

  std::int8_t StatusCode = 0;
  OrderedMap<std::int64_t, GiftPtr> Gifts;
  OrderedMap<std::int64_t, GiftSendResult> GiftStatusCodes;
};

struct GiftClaimSync : MessageSync {
  DESCRIBE(GiftClaimSync, (MessageSync), (StatusCode, StatusCodes))

  GiftClaimResult StatusCode{};
  /// By the gift's id.
  OrderedMap<std::int64_t, GiftClaimResult> StatusCodes;
};

/// A message of the web API, passed on by the game server.
struct WebCommandSync : MessageSync {
  DESCRIBE(WebCommandSync, (MessageSync), (Data))

  OrderedMap<std::string, std::string> Data;
};

struct GiftSendNotify : MessageNotify {
  DESCRIBE(GiftSendNotify, (MessageNotify), (ProductId, Recipients))

  std::int64_t ProductId = -1;
  std::vector<std::int64_t> Recipients;
};

struct ClaimGiftNotify : MessageNotify {
  DESCRIBE(ClaimGiftNotify, (MessageNotify), (GiftIds))

  std::vector<std::int64_t> GiftIds;
};

}  // namespace CV::Framework::Gifts
