#pragma once

#include "net/codec/Msg.h"
#include "net/codec/Protocol.h"
#include "net/codec/WireTypes.h"

namespace Nio {

/// One chunk of a large frame that the server has compressed with gzip.
struct SCompressedMsg : Msg {
  SCompressedMsg() : Msg(Protocol::S_COMPRESSED_MSG) {}

  std::int32_t msgId = 0;
  ByteArray data;
  /// Where `data` lies in the compressed stream.
  std::int32_t pos = 0;
  std::int32_t totalLength = 0;
  std::int32_t totalUncompressedLength = 0;

  WIRE_BODY(Msg, msgId, data, pos, totalLength, totalUncompressedLength)
};

}  // namespace Nio
