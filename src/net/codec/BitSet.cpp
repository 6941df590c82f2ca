/*
 * Sets members of a bit set one at a time, and unpacks a number through the same range check.
 */
#include "net/codec/BitSet.h"

#include <stdexcept>

namespace Nio {

void BitSet::Set(int member) {
  if (member >= _size) throw std::out_of_range("The bit set has no such member");
  _members.set(member);
}

void BitSet::unpack(std::int64_t bits) {
  // The unsigned shift brings in zeros, so a negative number ends the loop too, at the latest
  // after bit 63.
  for (int member = 0; bits != 0; ++member, bits = URShift(bits, 1)) {
    if ((bits & 1) != 0) Set(member);
  }
}

}  // namespace Nio
