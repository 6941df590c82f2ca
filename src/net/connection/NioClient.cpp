/*
 * Connects through a `GSConnection` and rebuilds messages that arrive as compressed chunks.
 * `StartConnection` waits frame by frame for the first attempt, then sets the listener. For
 * chunks, `ProcessCompressedMsg` keeps no state of its own: the caller carries the partial stream
 * from call to call, `Append` checks and extends it, and `Unpack` turns the full stream into a
 * message for the processor.
 */
#include "net/connection/NioClient.h"

#include "net/codec/DecodingException.h"
#include "net/codec/SCompressedMsg.h"
#include "net/connection/LogTypes.h"
#include "platform/crypto/Gzip.h"

namespace Nio {
namespace {

bool IsPlausibleLength(std::int32_t length) { return length > 0 && length <= NioClient::LongestCompressedMsg; }

/// The stream grows by what has arrived, never by a length that the server names.
void Append(const SCompressedMsg& chunk, Bytes& stream) {
  // A chunk at position 0 starts a new message and discards whatever was left of an earlier one.
  if (chunk.pos == 0) stream.clear();
  // Chunks must follow each other without gap or repeat. With 1000 bytes held and a `totalLength`
  // of 2500, the next chunk needs `pos` 1000 and at most 1500 bytes. `data` is tested first
  // because it is dereferenced further on.
  const bool fits = chunk.data && IsPlausibleLength(chunk.totalLength) &&
                    IsPlausibleLength(chunk.totalUncompressedLength) && chunk.pos == std::ssize(stream) &&
                    std::ssize(stream) + std::ssize(*chunk.data) <= chunk.totalLength;
  if (!fits) {
    throw DecodingException(
        fmt::format("Malformed compressed chunk: pos {}, totalLength {}, totalUncompressedLength {}", chunk.pos,
                    chunk.totalLength, chunk.totalUncompressedLength));
  }
  stream.insert(stream.end(), chunk.data->begin(), chunk.data->end());
}

MsgPtr Unpack(ByteView stream, std::size_t length, const IMsgFactory& factory) {
  const std::optional<Bytes> frame = Gzip::Decompress(stream, length);
  if (!frame) throw DecodingException("The compressed message is no gzip stream of its stated length");

  NetBinaryReader reader(*frame);
  // The unpacked bytes are a whole frame: a 16-bit id, a 32-bit length, then the body. The length
  // has to be read to bring the reader to the body.
  const auto id = reader.Read<std::int16_t>();
  // The frame's own length does not count here.
  reader.Read<std::int32_t>();
  MsgPtr message = factory.create(id);
  if (!message) throw DecodingException(fmt::format("Unknown message: msg_id - {}", id));
  message->read(reader);
  return message;
}

}  // namespace

NioClient::NioClient(std::shared_ptr<INetworkConfig> networkConfig, std::shared_ptr<const IMsgFactory> msgFactory,
                     std::shared_ptr<IMsgProcessor> msgProcessor, std::shared_ptr<IRoutineManager> routineManager,
                     std::shared_ptr<IWebSocketFactory> webSocketFactory)
    : _msgProcessor(std::move(msgProcessor)),
      _sender(Make<GSConnection>(
          ClientConfig{std::move(networkConfig), std::move(routineManager), std::move(webSocketFactory)},
          std::move(msgFactory))) {}

// The worker unpacks through this object.
NioClient::~NioClient() { _sender->shutDown(); }

Routine NioClient::StartConnection(int connectNumber, Action callbackAfterMaxTries) {
  co_await Init(connectNumber, std::move(callbackAfterMaxTries));
  // Set whether or not the attempt succeeded, since `Init` logs a failed start and returns
  // normally.
  if (_msgProcessor) _sender->setListener(_msgProcessor);
}

Routine NioClient::Init(int connectNumber, Action callbackAfterMaxTries) {
  try {
    _sender->start(connectNumber, std::move(callbackAfterMaxTries));
  } catch (const std::exception& error) {
    CVLog::LogException(error);
  }
  while (_sender->IsConnecting()) co_await NextFrame();
}

void NioClient::AddMsgFirst(const MsgPtr& m) {
  if (_msgProcessor) _msgProcessor->AddMsgFirst(m);
}

Bytes NioClient::ProcessCompressedMsg(NioClient& client, const SCompressedMsg& chunk, Bytes compressedData) {
  try {
    Append(chunk, compressedData);
    // More chunks are to come, so the caller gets the partial stream to pass back.
    if (std::ssize(compressedData) < chunk.totalLength) return compressedData;
    client.AddMsgFirst(
        Unpack(compressedData, chunk.totalUncompressedLength, client.Sender().getConnection().getMsgFactory()));
  } catch (const DecodingException& error) {
    CVLog::LogWarning(LogType::Connection, error.what());
  }
  // Empty after a finished message and after a malformed chunk alike. In the second case the later
  // chunks of that message no longer match the stream's size and are refused too, until one with
  // `pos` 0 arrives.
  return {};
}

}  // namespace Nio
