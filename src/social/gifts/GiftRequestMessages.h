/*
 * Messages for asking for a gift, answering such a request and claiming the result. They carry the
 * wire's GiftDto where GiftListSync has GiftPtr, because the handlers for them copy fields
 * straight across without converting.
 */
#pragma once

// Asking friends or clan members for a gift. The protocol has it, but no screen of this game does.

#include "framework/core/messages/Message.h"
#include "protocol/common/GiftCommands.h"

namespace CV::Framework::Gifts {

// Gift can be absent even though the message has arrived, so test it before reading.
// RequestsAllowed is false unless the server says otherwise.
struct GiftRequestSync : MessageSync {
  DESCRIBE(GiftRequestSync, (MessageSync), (Gift, RequestsAllowed))

  std::optional<Nio::GiftDto> Gift;
  bool RequestsAllowed = false;
};

struct GiftRequestResponseSync : MessageSync {
  DESCRIBE(GiftRequestResponseSync, (MessageSync), (GiftId))

  std::int64_t GiftId = 0;
};

struct GiftRequestClaimSync : MessageSync {
  DESCRIBE(GiftRequestClaimSync, (MessageSync), (GiftId))

  std::int64_t GiftId = 0;
};

// Announces a request made by someone else, whereas GiftRequestSync answers the player's own.
struct ClanMemberGiftRequestSync : MessageSync {
  DESCRIBE(ClanMemberGiftRequestSync, (MessageSync), (Gift))

  std::optional<Nio::GiftDto> Gift;
};

struct GiftRequestNotify : MessageNotify {
  DESCRIBE(GiftRequestNotify, (MessageNotify), (ProductId))

  std::int64_t ProductId = 0;
};

// Identifies the request being answered, while GiftRequestClaimNotify below goes by the gift's id;
// the two ids should not be mixed.
struct GiftRequestResponseNotify : MessageNotify {
  DESCRIBE(GiftRequestResponseNotify, (MessageNotify), (GiftRequestId))

  std::int64_t GiftRequestId = 0;
};

struct GiftRequestClaimNotify : MessageNotify {
  DESCRIBE(GiftRequestClaimNotify, (MessageNotify), (GiftId))

  std::int64_t GiftId = 0;
};

struct GetGiftListNotify : MessageNotify {
  DESCRIBE(GetGiftListNotify, (MessageNotify), (NextResetTimestamp, PendingRequests, RequestResponses, RequestsAllowed))

  std::int64_t NextResetTimestamp = 0;
  // Each element may be empty on its own, so check every entry as well as the size of the list.
  std::vector<std::optional<Nio::GiftDto>> PendingRequests;
  std::vector<std::optional<Nio::GiftDto>> RequestResponses;
  bool RequestsAllowed = false;
};

}  // namespace CV::Framework::Gifts
