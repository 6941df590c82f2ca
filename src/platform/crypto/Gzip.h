#pragma once

#include <optional>

#include "platform/core/Bytes.h"

namespace Platform::Gzip {

Bytes Compress(ByteView data);

/// Nothing if the bytes are not one whole gzip stream, or would unpack to more than `limit`.
std::optional<Bytes> Decompress(ByteView packed, std::size_t limit = 64 << 20);

}  // namespace Platform::Gzip
