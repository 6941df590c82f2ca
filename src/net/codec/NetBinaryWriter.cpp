/*
 * Writes strings and raw bytes at a position that may lie inside what is already there. A string
 * is its number of UTF-16 units, then the units in two bytes or one each. A missing string is the
 * count -1, which keeps it distinct from an empty one with the count 0.
 */
#include "net/codec/NetBinaryWriter.h"

#include "platform/text/Strings.h"

namespace Nio {
namespace {

template <class Unit>
void WriteUnits(NetBinaryWriter& writer, std::optional<std::string_view> text) {
  if (!text) return writer.Write<std::int32_t>(-1);
  const std::u16string units = Platform::ToUtf16(*text);
  writer.Write<std::int32_t>(static_cast<std::int32_t>(units.size()));
  for (const char16_t unit : units) writer.Write<Unit>(static_cast<Unit>(unit));
}

}  // namespace

void NetBinaryWriter::WriteString(std::optional<std::string_view> text) { WriteUnits<std::uint16_t>(*this, text); }

void NetBinaryWriter::WriteAscii(std::optional<std::string_view> text) { WriteUnits<std::uint8_t>(*this, text); }

void NetBinaryWriter::WriteBytes(ByteView bytes) {
  const std::size_t end = _position + bytes.size();
  // Writing inside the buffer overwrites without resizing: four bytes at position 2 of 11 end at
  // 6, and the size stays 11.
  if (end > _bytes.size()) _bytes.resize(end);
  std::ranges::copy(bytes, _bytes.data() + _position);
  _position = end;
}

}  // namespace Nio
