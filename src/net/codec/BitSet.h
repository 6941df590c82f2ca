#pragma once

#include <bitset>
#include <cstdint>

namespace Nio {

/// Up to 64 members that travel as one number, member i as bit i.
class BitSet {
 public:
  static constexpr int MaxSize = 64;

  explicit BitSet(int size = MaxSize) : _size(size) {}

  bool Get(int member) const { return _members.test(member); }
  /// Throws for a member beyond the size.
  void Set(int member);

  std::int64_t pack() const { return static_cast<std::int64_t>(_members.to_ullong()); }
  /// Adds the members of `bits` to those that are set already.
  void unpack(std::int64_t bits);

  static std::int64_t URShift(std::int64_t number, int bits) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(number) >> bits);
  }

 private:
  int _size;
  std::bitset<MaxSize> _members;
};

}  // namespace Nio
