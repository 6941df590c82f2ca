/*
 * Takes values off the front of a view that shrinks as it is read. The bytes are claimed through
 * Take(), which checks the count before it moves, so a failed call leaves the view as it was.
 * Strings start with a 32-bit count, and a negative one means that there is no string.
 */
#include "net/codec/NetBinaryReader.h"

#include "net/codec/DecodingException.h"
#include "platform/text/Strings.h"

namespace Nio {
namespace {

// The outermost reader has depth 0, so eight levels fit inside it and a ninth is refused.
constexpr int MaxNesting = 8;

}  // namespace

std::optional<std::string> NetBinaryReader::ReadString() {
  const auto count = Read<std::int32_t>();
  if (count < 0) return std::nullopt;
  // The count is in units of two bytes. Taking the bytes before the string is allocated makes a
  // count beyond the data throw before any memory is set aside for it.
  const ByteView bytes = Take(2 * static_cast<std::size_t>(count));
  std::u16string units(count, 0);
  for (std::size_t i = 0; i < units.size(); ++i) units[i] = static_cast<char16_t>(bytes[2 * i] << 8 | bytes[2 * i + 1]);
  return Platform::FromUtf16(units);
}

std::optional<std::string> NetBinaryReader::ReadAscii() {
  const auto count = Read<std::int32_t>();
  if (count < 0) return std::nullopt;
  const ByteView bytes = Take(count);
  // Bytes below 0x80 are valid UTF-8 already and need no conversion.
  if (std::ranges::all_of(bytes, [](std::uint8_t byte) { return byte < 0x80; })) return ToText(bytes);

  std::u16string units;
  // The signed cast extends the sign: 0xE9 is -23 and becomes U+FFE9.
  for (const std::uint8_t byte : bytes) units += static_cast<char16_t>(static_cast<std::int8_t>(byte));
  return Platform::FromUtf16(units);
}

ByteView NetBinaryReader::ReadBytes(std::size_t count) { return Take(std::min(count, Remaining())); }

NetBinaryReader NetBinaryReader::ReadNested(std::int32_t length) {
  if (length < 0) throw EndOfDataException();
  if (_depth == MaxNesting) throw DecodingException("Frames are nested too deep");
  NetBinaryReader nested(Take(length), _order);
  nested._depth = _depth + 1;
  return nested;
}

ByteView NetBinaryReader::Take(std::size_t count) {
  if (count > _rest.size()) throw EndOfDataException();
  const ByteView taken = _rest.first(count);
  _rest = _rest.subspan(count);
  return taken;
}

}  // namespace Nio
