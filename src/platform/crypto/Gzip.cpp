/*
 * Packs and unpacks gzip data in memory with zlib. Compress and DecompressInto know a sufficient
 * or exact output size and finish in one call, while Decompress grows its result block by block.
 */
#include "platform/crypto/Gzip.h"

#include <array>
#include <limits>
#include <new>

#define ZLIB_CONST
#include <zlib.h>

namespace Platform::Gzip {
namespace {

/// The largest window, plus the 16 that ask zlib for a gzip header.
constexpr int GzipFormat = MAX_WBITS + 16;

z_stream StreamOver(ByteView input) { return {.next_in = input.data(), .avail_in = static_cast<uInt>(input.size())}; }

}  // namespace

Bytes Compress(ByteView data, Packing packing) {
  z_stream stream = StreamOver(data);
  const int level = packing == Packing::Quick ? Z_BEST_SPEED : Z_DEFAULT_COMPRESSION;
  if (deflateInit2(&stream, level, Z_DEFLATED, GzipFormat, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  // With room for the worst case, the single Z_FINISH call below can write the whole stream.
  Bytes packed(deflateBound(&stream, data.size()));
  stream.next_out = packed.data();
  stream.avail_out = static_cast<uInt>(packed.size());
  deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  return packed;
}

std::optional<Bytes> Decompress(ByteView packed, std::size_t limit) {
  z_stream stream = StreamOver(packed);
  if (inflateInit2(&stream, GzipFormat) != Z_OK) throw std::bad_alloc();

  Bytes data;
  int status = Z_OK;
  // A truncated stream ends the loop too, because inflate reports an error once it can make no
  // progress. The limit is checked between blocks, so `data` may pass it by up to one block of 16
  // KiB before it is refused.
  while (status == Z_OK && data.size() <= limit) {
    std::array<std::uint8_t, 1 << 14> block{};
    stream.next_out = block.data();
    stream.avail_out = block.size();
    status = inflate(&stream, Z_NO_FLUSH);
    data.insert(data.end(), block.data(), stream.next_out);
  }
  inflateEnd(&stream);
  return status == Z_STREAM_END && data.size() <= limit ? std::optional(std::move(data)) : std::nullopt;
}

bool DecompressInto(ByteView packed, std::span<std::uint8_t> into) {
  // zlib counts the room in a uInt, so a larger size would be cut off.
  if (into.size() > std::numeric_limits<uInt>::max()) return false;
  z_stream stream = StreamOver(packed);
  if (inflateInit2(&stream, GzipFormat) != Z_OK) throw std::bad_alloc();
  stream.next_out = into.data();
  stream.avail_out = static_cast<uInt>(into.size());
  const int status = inflate(&stream, Z_FINISH);
  // The stream must have ended, with its checksum right, and left neither room nor input: 100
  // bytes unpacked into 120 leave 20 free and give false.
  const bool filled = status == Z_STREAM_END && stream.avail_out == 0 && stream.avail_in == 0;
  inflateEnd(&stream);
  return filled;
}

}  // namespace Platform::Gzip
