/*
 * Declares the messages for sending, listing and accepting gift requests, and for sharing wins and
 * purchases. A gift goes from CFBGiftRequest, with one item type for many receivers, to
 * SFBGiftRequest, where each request can have its own date and type, and on to
 * CFBAcceptGiftRequest.
 */
#pragma once

// Gift requests and posts on a social network.

#include "net/codec/Msg.h"
#include "net/codec/Protocol.h"
#include "net/codec/WireTypes.h"

namespace Nio {

struct CFBGiftRequest : Msg {
  CFBGiftRequest() : Msg(Protocol::C_FB_GIFT_REQUEST) {}

  List<String> to;
  std::int32_t itemType = 0;
  String uniqueTrackingTag;
  bool selectAll = false;

  WIRE_BODY(Msg, Limited(Ascii(to)), itemType, Ascii(uniqueTrackingTag), selectAll)
};

// The three lists are separate. Three requests need three entries in each list, in the same order,
// if they are paired by index.
struct SFBGiftRequest : Msg {
  SFBGiftRequest() : Msg(Protocol::S_FB_GIFT_REQUEST, 1) {}

  List<String> to;
  List<std::int32_t> date;
  List<std::int32_t> itemType;

  WIRE_BODY(Msg, Limited(Ascii(to)), Limited(date), Limited(itemType))
};

struct CFBAcceptGiftRequest : Msg {
  CFBAcceptGiftRequest() : Msg(Protocol::C_FB_ACCEPT_GIFT_REQUEST, 1) {}

  String from;
  bool sendInReturn = false;
  String uniqueTrackingTag;
  // Belongs to version 1; an accepted request of version 0 leaves it at 0, so the receiver cannot
  // read the type from it.
  std::int32_t itemType = 0;

  WIRE_BODY(Msg, Ascii(from), sendInReturn, Ascii(uniqueTrackingTag), Since<1>(itemType))
};

struct CFBShare : Msg {
  CFBShare() : Msg(Protocol::C_FB_SHARE, 2) {}

  std::int32_t type = 0;
  std::int64_t value = 0;
  String publishInfo;
  List<String> opponents;
  String message;

  // The wrappers nest with Since outside, so at version 0 the whole list of opponents is left out,
  // not sent as an empty one.
  WIRE_BODY(Msg, type, value, publishInfo, Since<1>(Limited(opponents)), Since<2>(message))
};

struct SShareThatIWon : Msg {
  SShareThatIWon() : Msg(Protocol::S_SHARE_THAT_I_WON, 1) {}

  std::int32_t uid = 0;
  std::int32_t type = 0;
  std::int64_t itemId = 0;

  // The type is always listed, but itemId needs version 1 and otherwise stays 0.
  WIRE_BODY(Msg, uid, type, Since<1>(itemId))
};

struct SSharePurchase : Msg {
  SSharePurchase() : Msg(Protocol::S_SHARE_PURCHASE) {}

  std::int32_t uid = 0;
  std::int32_t aid = 0;

  WIRE_BODY(Msg, uid, aid)
};

}  // namespace Nio
