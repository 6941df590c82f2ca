#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "net/codec/ByteBuffer.h"
#include "net/codec/MsgFactory.h"

namespace Nio {

/// A stream of bytes that arrives as WebSocket messages.
class IMessageChannel : public IByteChannel {
 public:
  /// Drops what is left of the message that was read from last.
  virtual void SkipRestOfMessage() = 0;
};

/// Thrown when the peer has sent so many unreadable frames in a row, and nothing readable, that it is dropped.
struct UnreadablePeerException : std::runtime_error {
  UnreadablePeerException() : std::runtime_error("The peer sends nothing readable") {}
};

/// Cuts a stream into frames and decodes them, however the frames are spread over the socket's messages. Both ends
/// of the connection use it.
///
/// A frame that cannot be decoded costs a warning and nothing else. After an impossible length, reading goes on with
/// the next WebSocket message. Whatever the peer sends, one WebSocket message costs a few warnings and a bounded
/// amount of work: after a few unreadable frames in a row, the rest of it is skipped, and the warnings stop until
/// a frame can be read again. A peer that keeps on sending nothing readable makes `Read` throw.
class FrameReader {
 public:
  static constexpr std::size_t BufferSize = 66560;
  static constexpr std::int32_t LongestFrame = 16 << 20;
  /// Unreadable frames in a row: those that are told one by one, those after which the rest of the WebSocket message
  /// is skipped, and those after which the peer is given up.
  static constexpr int WarnedFrames = 3;
  static constexpr int FramesBeforeSkipping = 16;
  static constexpr int FramesBeforeGivingUp = 64;

  explicit FrameReader(std::shared_ptr<const IMsgFactory> factory);

  /// Reads on to the end of the current frame at most. Null unless that gives a message.
  MsgPtr Read(IMessageChannel& channel);
  /// The messages that one more WebSocket message completes.
  std::vector<MsgPtr> ReadAll(ByteView received);
  /// For a new stream, which may begin with a socket policy text.
  void Reset();

 private:
  enum class StateEnum {
    needToReadMessageId,
    needToReadMessageSize,
    needToReadMessageBody,
    needToReadSocketPolicyFile
  };

  void Expect(StateEnum state, std::size_t size);
  /// Whether the decoder is in this state and has all of the state's bytes, which are then ready to be read.
  bool Has(StateEnum state, IMessageChannel& channel);
  void TakeId(IMessageChannel& channel);
  void TakeSize(IMessageChannel& channel);
  MsgPtr TakeBody(IMessageChannel& channel);
  /// Whether this unreadable frame is still to be told.
  bool Doubt(IMessageChannel& channel);

  const std::shared_ptr<const IMsgFactory> _factory;
  ByteBuffer _inputBuffer{BufferSize};
  StateEnum _decodeState = StateEnum::needToReadMessageId;
  bool _initialized = false;
  std::int16_t _incomingId = 0;
  MsgPtr _incomingMsg;
  int _unreadableInARow = 0;
};

/// The name of the message's class, without its namespace.
std::string ClassNameOf(const Msg& message);

}  // namespace Nio
