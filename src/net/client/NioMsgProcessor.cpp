/*
 * Sorts received messages: plain ones go straight to the queue, batches are walked recursively,
 * and compressed chunks are collected until they can be unpacked. Two counters, reset by AddMsg,
 * bound the nesting and the unpacked size of one received message.
 */
#include "net/client/NioMsgProcessor.h"

#include "net/client/NetMessageProcessor.h"
#include "net/codec/SBatchMsg.h"
#include "net/codec/SCompressedMsg.h"
#include "net/connection/LogTypes.h"
#include "net/connection/NioClient.h"
#include "platform/core/EngineLog.h"

namespace CV::Framework::PlatformNetClient {

using namespace Nio;

namespace {

constexpr int DeepestNesting = 8;
constexpr std::int64_t MostUnpackedBytes = 2 * NioClient::LongestCompressedMsg;

}  // namespace

void NioMsgProcessor::AddMsg(const MsgPtr& m) {
  _depth = 0;
  _unpackedBytes = 0;
  Process(m);
  OnAddMsg(m);
}

// Keeps the counters running, so its message counts towards the one that AddMsg began last.
void NioMsgProcessor::AddMsgFirst(const MsgPtr& m) {
  Process(m);
  OnAddMsgFirst(m);
}

void NioMsgProcessor::Process(const MsgPtr& message) {
  if (message->id != Protocol::S_COMPRESSED_MSG && message->id != Protocol::S_BATCH_MSG) {
    return _netMessageContainer->EnqueueMessage(message);
  }
  // Eight containers inside one another pass; a ninth arrives with _depth at 8 and is dropped.
  if (_depth >= DeepestNesting)
    return CVLog::LogWarning(LogType::Connection, "Message {0} nests too deep", message->id);

  ++_depth;
  if (const auto* chunk = dynamic_cast<const SCompressedMsg*>(message.get())) {
    Unpack(*chunk);
  } else if (const auto* batch = dynamic_cast<const SBatchMsg*>(message.get())) {
    for (const MsgPtr& inner : batch->msgs) Process(inner);
    _netMessageContainer->EnqueueMessage(message);
  } else {
    CVLog::LogWarning(LogType::Connection, "Message {0} came as a {1}", message->id, ClassNameOf(*message));
  }
  --_depth;
}

void NioMsgProcessor::Unpack(const SCompressedMsg& chunk) {
  // With a totalLength of 1000, a chunk of 400 bytes at pos 600 is the last. Its declared size is
  // counted before anything is unpacked.
  const bool isLast = chunk.data && chunk.pos + std::ssize(*chunk.data) >= chunk.totalLength;
  if (isLast) _unpackedBytes += std::max(chunk.totalUncompressedLength, 0);
  if (_unpackedBytes > MostUnpackedBytes)
    return CVLog::LogWarning(LogType::Connection, "Message {0} unpacks to too much", chunk.id);
  // The exchange leaves the member empty during the call; the result is kept for the next chunk.
  _compressedData = NioClient::ProcessCompressedMsg(*_client, chunk, std::exchange(_compressedData, {}));
}

void DefaultNioMsgProcessor::AddMsg(const MsgPtr& m) {
  EngineLog::Error(fmt::format("AddMsg {}", m->id));
  NioMsgProcessor::AddMsg(m);
}

void DefaultNioMsgProcessor::AddMsgFirst(const MsgPtr& m) {
  EngineLog::Error(fmt::format("AddMsgFirst {}", m->id));
  NioMsgProcessor::AddMsgFirst(m);
}

}  // namespace CV::Framework::PlatformNetClient
