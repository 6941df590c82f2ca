#pragma once

// Whole frames to and from memory, for those who do not read a stream piece by piece.

#include "net/codec/MsgFactory.h"
#include "net/codec/NetBinaryReader.h"

namespace Nio {

Bytes EncodeFrame(Msg& message);
inline Bytes EncodeFrame(Msg&& message) { return EncodeFrame(message); }

/// Reads the next frame. A malformed one throws a DecodingException; if only its body was at fault, the reader then
/// stands at the frame after it.
MsgPtr ReadFrame(NetBinaryReader& reader, const IMsgFactory& factory);

/// Reads the frame that the bytes begin with.
MsgPtr DecodeFrame(ByteView bytes, const IMsgFactory& factory);

}  // namespace Nio
