#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "net/codec/NetBinaryReader.h"
#include "net/codec/NetBinaryWriter.h"

namespace Nio {

/// Where a buffer gets its bytes from, and sends them to.
class IByteChannel {
 public:
  virtual ~IByteChannel() = default;

  virtual bool IsConnected() const = 0;
  virtual std::size_t Available() = 0;
  /// Returns how many bytes it has copied.
  virtual std::size_t Read(std::span<std::uint8_t> into) = 0;
  virtual void Write(ByteView bytes) = 0;
};

/// A reusable buffer with a position, a limit and a mark, in which frames are assembled and collected.
class ByteBuffer {
 public:
  explicit ByteBuffer(std::size_t size) : ByteBuffer(Bytes(size), std::endian::big) {}
  ByteBuffer(const ByteBuffer&) = delete;
  ByteBuffer& operator=(const ByteBuffer&) = delete;

  std::size_t Position() const { return _writer.Position(); }
  void SetPosition(std::size_t position) { _writer.Seek(position); }

  /// Reads from the position up to the limit without moving the position. Good until the buffer is written to.
  NetBinaryReader Reader() const { return NetBinaryReader(Pending(), _order); }
  /// Writes at the position and moves it, beyond the limit if need be.
  NetBinaryWriter& Writer() { return _writer; }

  bool hasRemaining() const { return Position() < Limit; }
  void rewind() { SetPosition(0); }
  void mark() { Mark = Position(); }
  /// Goes back to the mark. Throws if there is none.
  void reset();
  void clear();
  /// Turns a buffer that has been written into one to be drained.
  void flip();

  /// Takes what the channel holds, up to the limit.
  void Read(IByteChannel& channel);
  /// Sends everything from the position up to the limit in one piece, unless the channel is down.
  void Write(IByteChannel& channel);

  std::size_t Limit;
  std::optional<std::size_t> Mark;

 protected:
  ByteBuffer(Bytes bytes, std::endian order);

 private:
  ByteView Pending() const;

  Bytes _bytes;
  std::endian _order;
  NetBinaryWriter _writer;
};

/// The buffer for a plain TCP channel, which can also wrap bytes that are in little-endian order.
class TcpByteBuffer final : public ByteBuffer {
 public:
  using ByteBuffer::ByteBuffer;
  explicit TcpByteBuffer(Bytes bytes) : ByteBuffer(std::move(bytes), std::endian::little) {}
};

}  // namespace Nio
