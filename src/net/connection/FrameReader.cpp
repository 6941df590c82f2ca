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
  _initialized = false;
  Expect(StateEnum::needToReadMessageId, IdSize);
}

MsgPtr FrameReader::Read(IMessageChannel& channel) {
  if (Has(StateEnum::needToReadSocketPolicyFile, channel)) Expect(StateEnum::needToReadMessageId, IdSize);
  if (Has(StateEnum::needToReadMessageId, channel)) TakeId();
  if (Has(StateEnum::needToReadMessageSize, channel)) TakeSize(channel);
  return Has(StateEnum::needToReadMessageBody, channel) ? TakeBody() : nullptr;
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

void FrameReader::TakeId() {
  _incomingId = _inputBuffer.Reader().Read<std::int16_t>();
  const bool isFirst = !std::exchange(_initialized, true);
  if (isFirst && _incomingId == SocketPolicyStart)
    return Expect(StateEnum::needToReadSocketPolicyFile, SocketPolicyRest);

  _incomingMsg = _factory->create(_incomingId);
  if (!_incomingMsg) CVLog::LogWarning(LogType::Connection, "Unknown message: msg_id - {0}", _incomingId);
  Expect(StateEnum::needToReadMessageSize, LengthSize);
}

void FrameReader::TakeSize(IMessageChannel& channel) {
  const auto length = _inputBuffer.Reader().Read<std::int32_t>();
  if (length >= 1 && length <= LongestFrame) return Expect(StateEnum::needToReadMessageBody, length);

  CVLog::LogWarning(LogType::Connection, "Malformed frame: msg_id = {0}, length = {1}", _incomingId, length);
  if (length != 0) channel.SkipRestOfMessage();
  _incomingMsg = nullptr;
  Expect(StateEnum::needToReadMessageId, IdSize);
}

MsgPtr FrameReader::TakeBody() {
  NetBinaryReader body = _inputBuffer.Reader();
  MsgPtr message = std::move(_incomingMsg);
  // Whatever the body holds, the next frame starts cleanly.
  Expect(StateEnum::needToReadMessageId, IdSize);
  if (!message) return nullptr;
  try {
    message->read(body);
    return message;
  } catch (const EndOfDataException& error) {
    LogUnreadable(_incomingId, *message, error);
  } catch (const IllegalCollectionSizeException& error) {
    LogUnreadable(_incomingId, *message, error);
  } catch (const DecodingException& error) {
    CVLog::LogWarning(LogType::Connection, "Msg_id = {0} {1}, {2}", _incomingId, ClassNameOf(*message), error.what());
  }
  return nullptr;
}

std::string ClassNameOf(const Msg& message) {
  const std::string name = boost::core::demangle(typeid(message).name());
  return name.substr(name.rfind(':', name.find('<')) + 1);
}

}  // namespace Nio
