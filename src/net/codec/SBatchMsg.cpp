/*
 * Reads and writes a message that carries other messages, followed by a map of string parameters.
 * The inner messages are built by the factory last given to SetMsgFactory(), which all batches
 * share. An inner message that cannot be built or read is dropped and the batch goes on, but one
 * whose length exceeds the remaining bytes fails the whole batch.
 */
#include "net/codec/SBatchMsg.h"

#include <mutex>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "net/codec/DecodingException.h"
#include "net/codec/NetBinaryReader.h"
#include "net/codec/NetBinaryWriter.h"
#include "net/codec/Protocol.h"
#include "platform/core/EngineLog.h"

namespace Nio {
namespace {

constexpr std::size_t MostToldIds = 5;

std::mutex factoryMutex;
std::shared_ptr<const IMsgFactory> msgFactory;

// Hands out a copy of the pointer, so a factory that is replaced meanwhile lives on until its
// reader is done. The lock covers just the copying.
std::shared_ptr<const IMsgFactory> CurrentFactory() {
  const std::scoped_lock lock(factoryMutex);
  return msgFactory;
}

}  // namespace

SBatchMsg::SBatchMsg() : Msg(Protocol::S_BATCH_MSG) {}

void SBatchMsg::SetMsgFactory(std::shared_ptr<const IMsgFactory> factory) {
  const std::scoped_lock lock(factoryMutex);
  msgFactory = std::move(factory);
}

void SBatchMsg::readImpl(NetBinaryReader& reader) {
  // Fetched once, so that one factory serves the whole batch. It is null if none has been set.
  const auto factory = CurrentFactory();
  std::vector<std::int16_t> unknown;
  // A count of zero or less reads no messages.
  for (int left = reader.Read<std::int16_t>(); left > 0; --left) {
    if (const auto id = ReadInner(reader, factory.get())) unknown.push_back(*id);
  }
  // One line for the whole batch, however many there are.
  if (!unknown.empty()) {
    // Saved before the list is cut: with 12 such ids, the line says 12 and names 5.
    const std::size_t count = unknown.size();
    unknown.resize(std::min(count, MostToldIds));
    EngineLog::Warning(
        fmt::format("A batch holds {} message(s) that cannot be built, such as {}", count, fmt::join(unknown, ", ")));
  }
  for (int left = reader.Read<std::int16_t>(); left > 0; --left) {
    // The key needs a statement of its own, because an assignment evaluates its right side, the
    // value, first. A missing key counts as an empty one, and a repeated key keeps its last value.
    const std::string key = reader.ReadString().value_or("");
    parameters[key] = reader.ReadString();
  }
}

// Returns the type id only if there was no factory or it gave no message. A message that was made
// but failed to read gives nullopt, as a good one does, and so is not part of the warning.
std::optional<std::int16_t> SBatchMsg::ReadInner(NetBinaryReader& reader, const IMsgFactory* factory) {
  const auto typeId = reader.Read<std::int16_t>();
  // Also limits how deep batches can sit inside batches, as the nested reader carries its depth
  // along.
  NetBinaryReader body = reader.ReadNested(reader.Read<std::int32_t>());
  MsgPtr message = factory != nullptr ? factory->create(typeId) : nullptr;
  if (!message) return typeId;
  // Whatever goes wrong inside drops that message alone: the next one starts where its length says.
  try {
    message->read(body);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  msgs.push_back(std::move(message));
  return std::nullopt;
}

void SBatchMsg::writeImpl(NetBinaryWriter& writer) {
  writer.Write<std::int16_t>(static_cast<std::int16_t>(msgs.size()));
  for (const MsgPtr& message : msgs) message->write(writer);
  writer.Write<std::int16_t>(static_cast<std::int16_t>(parameters.size()));
  for (const auto& [key, value] : parameters) {
    writer.WriteString(key);
    writer.WriteString(value);
  }
}

void SBatchMsg::toStringImpl(std::string& text) {
  text += fmt::format(",msgs{},params{}", msgs.size(), parameters.size());
}

}  // namespace Nio
