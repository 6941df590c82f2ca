/*
 * Covers sending and claiming gifts, and asking for, answering and claiming requested ones.
 * GiftDto is the record they share, while client commands mostly name gifts by id alone. Answers
 * extend ResultMsg, whose overall result comes before the command's own fields; some add a map
 * with a code for each entry, so one call can succeed in part. SGiftRequestList is the exception,
 * as one class serves both as question and answer.
 */
#pragma once

// Gifts between players, and requests for them.

#include "net/codec/Msg.h"
#include "net/codec/Protocol.h"
#include "net/codec/ResultMsg.h"
#include "net/codec/WireTypes.h"

namespace Nio {

// recipientType decides how recipientId is to be read, and senderType does the same for senderId,
// so neither id means anything without its type.
struct GiftDto {
  std::int64_t id = 0;
  /// 1 player to player, 2 request, 3 answer to a request.
  std::int32_t type = 0;
  /// 1 buddy, 2 clan member.
  std::int32_t senderType = 0;
  std::int64_t senderId = 0;
  /// 1 buddy, 2 clan, 3 help request.
  std::int32_t recipientType = 0;
  std::int64_t recipientId = 0;
  std::int64_t productId = 0;

  WIRE_FIELDS(id, type, senderType, senderId, recipientType, recipientId, productId)
};

// Entries of unclaimedGifts can be null, so test each one before reading it.
struct SGiftList : Msg {
  // The command number is a parameter with a default, so a subclass can reuse the body under
  // another number, as SGiftRequestNotify does with SGiftNotify.
  explicit SGiftList(std::int16_t commandId = Protocol::S_GIFT_LIST) : Msg(commandId) {}

  List<std::optional<GiftDto>> unclaimedGifts;
  Map<std::int64_t, std::int8_t> numberOfSentByUid;
  std::int64_t nextResetInSeconds = 0;

  WIRE_BODY(Msg, Full(unclaimedGifts), Full(numberOfSentByUid), nextResetInSeconds)
};

struct SGiftNotify : Msg {
  explicit SGiftNotify(std::int16_t commandId = Protocol::S_GIFT_NOTIFY) : Msg(commandId) {}

  std::optional<GiftDto> gift;

  WIRE_BODY(Msg, gift)
};

struct CGiftSend : Msg {
  explicit CGiftSend(std::int16_t commandId = Protocol::C_GIFT_SEND) : Msg(commandId) {}

  List<std::int64_t> recipients;
  std::int64_t productId = 0;

  WIRE_BODY(Msg, Full(recipients), productId)
};

// Both maps have 64-bit keys, but a key in giftStatusCodes need not have a gift: values in gifts
// can be null. Look at the code for each key as well as the overall result.
struct SGiftSend : ResultMsg {
  explicit SGiftSend(std::int16_t commandId = Protocol::S_GIFT_SEND) : ResultMsg(commandId) {}

  Map<std::int64_t, std::int8_t> giftStatusCodes;
  Map<std::int64_t, std::optional<GiftDto>> gifts;

  WIRE_BODY(ResultMsg, Full(giftStatusCodes), Full(gifts))
};

struct CGiftClaim : Msg {
  CGiftClaim() : Msg(Protocol::C_GIFT_CLAIM) {}

  List<std::int64_t> giftIds;

  WIRE_BODY(Msg, giftIds)
};

// Several gifts can be claimed at once, so the codes are kept per entry beside the overall result.
struct SGiftClaim : ResultMsg {
  SGiftClaim() : ResultMsg(Protocol::S_GIFT_CLAIM) {}

  Map<std::int64_t, std::int8_t> statusCodes;

  WIRE_BODY(ResultMsg, Full(statusCodes))
};

/// Travels both ways: without a body as the client's question, and with its fields as the server's answer.
struct SGiftRequestList : Msg {
  // A new object has isAnswer false and is written as the bare question. Whoever fills in the
  // fields must also set isAnswer, or they are dropped without an error.
  SGiftRequestList() : Msg(Protocol::S_GIFT_REQUEST_LIST) {}

  List<std::optional<GiftDto>> pendingRequests;
  List<std::optional<GiftDto>> requestResponses;
  std::int64_t nextResetInSeconds = 0;
  bool requestsAllowed = false;
  bool clanJoinCooldown = false;

  WIRE_BODY(Msg, Full(pendingRequests), Full(requestResponses), nextResetInSeconds, requestsAllowed, clanJoinCooldown)

  /// Whether the fields travel.
  bool isAnswer = false;

 private:
  // Sets isAnswer from the bytes received; when there are none, the other fields keep the values
  // they had.
  void readImpl(NetBinaryReader& reader) override;
  void writeImpl(NetBinaryWriter& writer) override;
};

struct CGiftRequest : Msg {
  CGiftRequest() : Msg(Protocol::C_GIFT_REQUEST) {}

  std::int64_t productId = 0;

  WIRE_BODY(Msg, productId)
};

// requestsAllowed comes before nextResetInSeconds here, but after it in SGiftRequestList.
struct SGiftRequest : ResultMsg {
  SGiftRequest() : ResultMsg(Protocol::S_GIFT_REQUEST) {}

  std::optional<GiftDto> gift;
  bool requestsAllowed = false;
  std::int64_t nextResetInSeconds = 0;

  WIRE_BODY(ResultMsg, gift, requestsAllowed, nextResetInSeconds)
};

// Names the request being answered; SGiftRequestResponse returns a giftId instead, so the two ids
// should not be compared as if they were one.
struct CGiftRequestResponse : Msg {
  CGiftRequestResponse() : Msg(Protocol::C_GIFT_REQUEST_RESPONSE) {}

  std::int64_t giftRequestId = 0;

  WIRE_BODY(Msg, giftRequestId)
};

struct SGiftRequestResponse : ResultMsg {
  SGiftRequestResponse() : ResultMsg(Protocol::S_GIFT_REQUEST_RESPONSE) {}

  std::int64_t giftId = 0;

  WIRE_BODY(ResultMsg, giftId)
};

struct CGiftRequestClaim : Msg {
  CGiftRequestClaim() : Msg(Protocol::C_GIFT_REQUEST_CLAIM) {}

  std::int64_t giftId = 0;

  WIRE_BODY(Msg, giftId)
};

struct SGiftRequestClaim : ResultMsg {
  SGiftRequestClaim() : ResultMsg(Protocol::S_GIFT_REQUEST_CLAIM) {}

  std::int64_t giftId = 0;

  WIRE_BODY(ResultMsg, giftId)
};

// The inherited gift is written first, then removed, which tells whether the notice withdraws the
// request or announces it.
struct SGiftRequestNotify : SGiftNotify {
  SGiftRequestNotify() : SGiftNotify(Protocol::S_GIFT_REQUEST_NOTIFY) {}

  bool removed = false;

  WIRE_BODY(SGiftNotify, removed)
};

// Lists bare ids, so the receiver has to look up the gifts it already holds.
struct SGiftRequestExpired : Msg {
  SGiftRequestExpired() : Msg(Protocol::S_GIFT_REQUEST_EXPIRED) {}

  List<std::int64_t> expiredGifts;
  std::int64_t nextResetInSeconds = 0;

  WIRE_BODY(Msg, expiredGifts, nextResetInSeconds)
};

}  // namespace Nio
