#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/core/Bytes.h"

namespace Nio {

using namespace Platform;

/// Reads the protocol's values from bytes that it does not own. Reading past their end throws EndOfDataException.
class NetBinaryReader {
 public:
  explicit NetBinaryReader(ByteView bytes, std::endian order = std::endian::big) : _rest(bytes), _order(order) {}

  std::size_t Remaining() const { return _rest.size(); }

  template <class Number>
    requires std::is_arithmetic_v<Number> && (!std::is_same_v<Number, bool>)
  Number Read() {
    std::array<std::uint8_t, sizeof(Number)> bytes{};
    std::copy_n(Take(bytes.size()).data(), bytes.size(), bytes.data());
    if (_order != std::endian::native) std::reverse(bytes.data(), bytes.data() + bytes.size());
    return std::bit_cast<Number>(bytes);
  }

  /// True for the byte 1 alone.
  bool ReadBoolean() { return Read<std::int8_t>() == 1; }
  /// UTF-16 on the wire, UTF-8 here. Half a surrogate pair becomes the replacement character.
  std::optional<std::string> ReadString();
  /// One byte per character; a byte from 0x80 on stands for a character from U+FF80 on.
  std::optional<std::string> ReadAscii();
  /// Fewer than `count` when the data ends first.
  ByteView ReadBytes(std::size_t count);

  /// A reader of the next `length` bytes, which hold a frame inside this one. Refuses frames that nest too deep.
  NetBinaryReader ReadNested(std::int32_t length);

 private:
  ByteView Take(std::size_t count);

  ByteView _rest;
  std::endian _order;
  int _depth = 0;
};

}  // namespace Nio
