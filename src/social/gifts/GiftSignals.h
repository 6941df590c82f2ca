#pragma once

// What the gift service tells once its model has changed, and what it asks of the web API.

#include <vector>

#include "net/rest/HttpSignals.h"
#include "platform/core/OrderedMap.h"
#include "social/gifts/domain/Gift.h"

namespace CV::Framework::Gifts {

struct GiftListSignal : Signal {
  DESCRIBE(GiftListSignal, (Signal), (NextResetInSeconds, NumberOfSentByUid, UnclaimedGifts))

  std::int64_t NextResetInSeconds = -1;
  OrderedMap<std::int64_t, std::int8_t> NumberOfSentByUid;
  std::vector<GiftPtr> UnclaimedGifts;
};

struct GiftNotificationSignal : Signal {
  DESCRIBE(GiftNotificationSignal, (Signal), (Gift))

  GiftPtr Gift;
};

/// Both maps go by the recipient's id.
struct GiftSendResultSignal : Signal {
  DESCRIBE(GiftSendResultSignal, (Signal), (Gifts, GiftStatusCodes))

  OrderedMap<std::int64_t, GiftPtr> Gifts;
  OrderedMap<std::int64_t, GiftSendResult> GiftStatusCodes;
};

/// Both maps go by the gift's id.
struct GiftClaimSignal : Signal {
  DESCRIBE(GiftClaimSignal, (Signal), (StatusCode, Gifts, StatusCodes))

  GiftClaimResult StatusCode{};
  /// Null for a gift that the model did not hold.
  OrderedMap<std::int64_t, GiftPtr> Gifts;
  OrderedMap<std::int64_t, GiftClaimResult> StatusCodes;
};

/// Follows a fetch as well as a claim.
struct WebGiftsClaimedSignal : Signal {
  DESCRIBE(WebGiftsClaimedSignal, (Signal), (Success, Gifts, ErrorInfo))

  bool Success = false;
  std::vector<WebGift> Gifts;
  std::optional<HttpClient::Rest::IErrorInfo> ErrorInfo;
};

struct GiftRequest : HttpClient::HttpRequestSignal {
  DESCRIBE(GiftRequest, (HttpClient::HttpRequestSignal), (ShouldClaim))

  bool ShouldClaim = true;
};

struct GiftResponse : HttpClient::HttpResponseSignal {
  DESCRIBE(GiftResponse, (HttpClient::HttpResponseSignal), (Gifts))

  std::vector<WebGift> Gifts;
};

}  // namespace CV::Framework::Gifts
