#pragma once

#include <optional>

#include "platform/core/Bytes.h"

namespace Platform::Gzip {

enum class Packing {
  Small,
  /// Several times quicker to pack, and a little larger: for what is packed while the player waits.
  Quick,
};

Bytes Compress(ByteView data, Packing packing = Packing::Small);

/// Nothing if the bytes are not one whole gzip stream, or would unpack to more than `limit`.
std::optional<Bytes> Decompress(ByteView packed, std::size_t limit = 64 << 20);
/// Unpacks one whole gzip stream into `into`, for data whose size is known. False unless it fills `into` exactly.
bool DecompressInto(ByteView packed, std::span<std::uint8_t> into);

}  // namespace Platform::Gzip
