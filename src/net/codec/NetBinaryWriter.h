#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

#include "platform/core/Bytes.h"

namespace Nio {

using namespace Platform;

/// Writes the protocol's values into a buffer that it does not own, beginning at its end. The buffer grows as needed,
/// and does not shrink when the position is moved back.
class NetBinaryWriter {
 public:
  explicit NetBinaryWriter(Bytes& bytes, std::endian order = std::endian::big)
      : _bytes(bytes), _position(bytes.size()), _order(order) {}

  std::size_t Position() const { return _position; }
  void Seek(std::size_t position) { _position = position; }

  template <class Number>
    requires std::is_arithmetic_v<Number> && (!std::is_same_v<Number, bool>)
  void Write(std::type_identity_t<Number> value) {
    auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(Number)>>(value);
    if (_order != std::endian::native) std::reverse(bytes.data(), bytes.data() + bytes.size());
    WriteBytes(bytes);
  }

  void WriteBoolean(bool value) { Write<std::int8_t>(value ? 1 : 0); }
  void WriteString(std::optional<std::string_view> text);
  /// Keeps the low byte of each UTF-16 unit.
  void WriteAscii(std::optional<std::string_view> text);
  void WriteBytes(ByteView bytes);

 private:
  Bytes& _bytes;
  std::size_t _position;
  std::endian _order;
};

}  // namespace Nio
