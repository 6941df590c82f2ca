#pragma once

// The shared gift commands with a spot and a message for each gift. The gift feature uses the shared ones.

#include "net/codec/WireTypes.h"
#include "protocol/common/GiftCommands.h"
#include "protocol/game/PlumtideProtocol.h"

namespace Nio {

struct PlumtideGiftData {
  std::int64_t spotId = 0;
  String message;

  WIRE_FIELDS(spotId, OrNull(message))
};

struct SPlumtideGiftList : SGiftList {
  SPlumtideGiftList() : SGiftList(PlumtideProtocol::S_GIFT_LIST) {}

  Map<std::int64_t, PlumtideGiftData> giftsData;

  WIRE_BODY(SGiftList, Full(giftsData))
};

struct SPlumtideGiftNotify : SGiftNotify {
  SPlumtideGiftNotify() : SGiftNotify(PlumtideProtocol::S_GIFT_NOTIFY) {}

  PlumtideGiftData giftData;

  WIRE_BODY(SGiftNotify, giftData)
};

struct CPlumtideGiftSend : CGiftSend {
  CPlumtideGiftSend() : CGiftSend(PlumtideProtocol::C_GIFT_SEND) {}

  List<PlumtideGiftData> giftData;

  WIRE_BODY(CGiftSend, Full(giftData))
};

struct SPlumtideGiftSend : SGiftSend {
  SPlumtideGiftSend() : SGiftSend(PlumtideProtocol::S_GIFT_SEND) {}

  Map<std::int64_t, PlumtideGiftData> giftsData;

  WIRE_BODY(SGiftSend, Full(giftsData))
};

}  // namespace Nio
