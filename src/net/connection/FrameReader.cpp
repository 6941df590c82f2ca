#include "net/connection/FrameReader.h"

#include <boost/core/demangle.hpp>

#include "net/codec/DecodingException.h"
#include "net/connection/LogTypes.h"

namespace Nio {
namespace {

constexpr std::size_t IdSize = 2;
constexpr std::size_t LengthSize = 4;
/// The bytes "<?", and how many follow them.
constexpr std::int16_t SocketPolicyStart = 15423;
constexpr std::size_t SocketPolicyRest = 254;

class OneMessage final : public IMessageChannel {
 public:
  explicit OneMessage(ByteView bytes) : _rest(bytes) {}

  bool IsConnected() const override { return false; }
  std::size_t Available() override { return _rest.Remaining(); }
  std::size_t Read(std::span<std::uint8_t> into) override {
    const ByteView bytes = _rest.ReadBytes(into.size());
    std::ranges::copy(bytes, into.begin());
    return bytes.size();
  }
  void Write(ByteView) override {}
  void SkipRestOfMessage() override { _rest.ReadBytes(Available()); }

 private:
  NetBinaryReader _rest;
};

void LogUnreadable(std::int16_t id, const Msg& message, const std::exception& error) {
  CVLog::LogWarning(LogType::Connection, "Failed to read msg_id = {0} {1}", id, ClassNameOf(message));
  CVLog::Log(LogType::Connection, "Msg exception = {0}", error.what());
}

}  // namespace

FrameReader::FrameReader(std::shared_ptr<const IMsgFactory> factory) : _factory(std::move(factory)) { Reset(); }

void FrameReader::Reset() {
  _incomingMsg = nullptr;
  _unreadableInARow = 0;
  _initialized = false;
  Expect(StateEnum::needToReadMessageId, IdSize);
}

MsgPtr FrameReader::Read(IMessageChannel& channel) {
  if (Has(StateEnum::needToReadSocketPolicyFile, channel)) Expect(StateEnum::needToReadMessageId, IdSize);
  if (Has(StateEnum::needToReadMessageId, channel)) TakeId(channel);
  if (Has(StateEnum::needToReadMessageSize, channel)) TakeSize(channel);
  if (!Has(StateEnum::needToReadMessageBody, channel)) return nullptr;
  MsgPtr message = TakeBody(channel);
  if (message) _unreadableInARow = 0;
  return message;
}

bool FrameReader::Doubt(IMessageChannel& channel) {
  ++_unreadableInARow;
  if (_unreadableInARow >= FramesBeforeGivingUp) throw UnreadablePeerException();
  if (_unreadableInARow % FramesBeforeSkipping == 0) {
    channel.SkipRestOfMessage();
    Expect(StateEnum::needToReadMessageId, IdSize);
  }
  if (_unreadableInARow == WarnedFrames + 1)
    CVLog::LogWarning(LogType::Connection, "More unreadable frames follow; they are not told one by one");
  return _unreadableInARow <= WarnedFrames;
}

std::vector<MsgPtr> FrameReader::ReadAll(ByteView received) {
  std::vector<MsgPtr> messages;
  for (OneMessage channel(received); channel.Available() > 0;) {
    if (MsgPtr message = Read(channel)) messages.push_back(std::move(message));
  }
  return messages;
}

void FrameReader::Expect(StateEnum state, std::size_t size) {
  _decodeState = state;
  _inputBuffer.rewind();
  _inputBuffer.Limit = size;
}

bool FrameReader::Has(StateEnum state, IMessageChannel& channel) {
  if (_decodeState != state) return false;
  _inputBuffer.Read(channel);
  if (_inputBuffer.hasRemaining()) return false;
  _inputBuffer.rewind();
  return true;
}

void FrameReader::TakeId(IMessageChannel& channel) {
  _incomingId = _inputBuffer.Reader().Read<std::int16_t>();
  const bool isFirst = !std::exchange(_initialized, true);
  if (isFirst && _incomingId == SocketPolicyStart)
    return Expect(StateEnum::needToReadSocketPolicyFile, SocketPolicyRest);

  _incomingMsg = _factory->create(_incomingId);
  Expect(StateEnum::needToReadMessageSize, LengthSize);
  if (!_incomingMsg && Doubt(channel))
    CVLog::LogWarning(LogType::Connection, "Unknown message: msg_id - {0}", _incomingId);
}

void FrameReader::TakeSize(IMessageChannel& channel) {
  const auto length = _inputBuffer.Reader().Read<std::int32_t>();
  if (length >= 1 && length <= LongestFrame) return Expect(StateEnum::needToReadMessageBody, length);

  // Its length is all that tells where the next frame starts, so nothing more of this message can be read. An
  // unknown message was counted already.
  channel.SkipRestOfMessage();
  Expect(StateEnum::needToReadMessageId, IdSize);
  if ((!_incomingMsg || Doubt(channel)) && _unreadableInARow <= WarnedFrames)
    CVLog::LogWarning(LogType::Connection, "Malformed frame: msg_id = {0}, length = {1}", _incomingId, length);
  _incomingMsg = nullptr;
}

MsgPtr FrameReader::TakeBody(IMessageChannel& channel) {
  NetBinaryReader body = _inputBuffer.Reader();
  MsgPtr message = std::move(_incomingMsg);
  // Whatever the body holds, the next frame starts cleanly.
  Expect(StateEnum::needToReadMessageId, IdSize);
  if (!message) return nullptr;
  try {
    message->read(body);
    return message;
  } catch (const EndOfDataException& error) {
    if (Doubt(channel)) LogUnreadable(_incomingId, *message, error);
  } catch (const IllegalCollectionSizeException& error) {
    if (Doubt(channel)) LogUnreadable(_incomingId, *message, error);
  } catch (const DecodingException& error) {
    if (Doubt(channel))
      CVLog::LogWarning(LogType::Connection, "Msg_id = {0} {1}, {2}", _incomingId, ClassNameOf(*message), error.what());
  }
  return nullptr;
}

std::string ClassNameOf(const Msg& message) {
  const std::string name = boost::core::demangle(typeid(message).name());
  return name.substr(name.rfind(':', name.find('<')) + 1);
}

}  // namespace Nio
