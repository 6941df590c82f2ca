/*
 * Moves bytes between a buffer and a channel, with the position held by the writer alone. Filling
 * runs up to the limit, flip() turns the written part into the part to drain, and clear() opens
 * the whole storage again. The limit may lie beyond the storage, which then grows while reading.
 */
#include "net/codec/ByteBuffer.h"

#include <stdexcept>

namespace Nio {

// Limit is initialized first, while `bytes` still has its size. The writer starts at the end of
// the storage, hence the rewind.
ByteBuffer::ByteBuffer(Bytes bytes, std::endian order)
    : Limit(bytes.size()), _bytes(std::move(bytes)), _order(order), _writer(_bytes, order) {
  rewind();
}

void ByteBuffer::reset() {
  if (!Mark) throw std::logic_error("The buffer has no mark");
  SetPosition(*Mark);
}

void ByteBuffer::clear() {
  rewind();
  Limit = _bytes.size();
  Mark.reset();
}

void ByteBuffer::flip() {
  // Must come before rewind(), which sets the position to 0.
  Limit = Position();
  rewind();
  Mark.reset();
}

void ByteBuffer::Read(IByteChannel& channel) {
  if (channel.Available() == 0 || !hasRemaining()) return;
  // The buffer grows by what has arrived, never by a limit that the peer may have named.
  const std::size_t count = std::min(Limit - Position(), channel.Available());
  if (Position() + count > _bytes.size()) _bytes.resize(Position() + count);
  SetPosition(Position() + channel.Read(std::span(_bytes).subspan(Position(), count)));
}

void ByteBuffer::Write(IByteChannel& channel) {
  if (!hasRemaining() || !channel.IsConnected()) return;
  channel.Write(Pending());
  SetPosition(Limit);
}

ByteView ByteBuffer::Pending() const {
  // Limit and position can both lie beyond the storage, so both are cut to its size; the view is
  // then empty or shorter.
  const std::size_t end = std::min(Limit, _bytes.size());
  return ByteView(_bytes).first(end).subspan(std::min(Position(), end));
}

}  // namespace Nio
