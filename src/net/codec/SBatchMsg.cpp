#include "net/codec/SBatchMsg.h"

#include <mutex>

#include <fmt/format.h>

#include "net/codec/DecodingException.h"
#include "net/codec/NetBinaryReader.h"
#include "net/codec/NetBinaryWriter.h"
#include "net/codec/Protocol.h"

namespace Nio {
namespace {

std::mutex factoryMutex;
std::shared_ptr<const IMsgFactory> msgFactory;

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
  const auto factory = CurrentFactory();
  for (int left = reader.Read<std::int16_t>(); left > 0; --left) ReadInner(reader, factory.get());
  for (int left = reader.Read<std::int16_t>(); left > 0; --left) {
    const std::string key = reader.ReadString().value_or("");
    parameters[key] = reader.ReadString();
  }
}

void SBatchMsg::ReadInner(NetBinaryReader& reader, const IMsgFactory* factory) {
  const auto typeId = reader.Read<std::int16_t>();
  NetBinaryReader body = reader.ReadNested(reader.Read<std::int32_t>());
  MsgPtr message = factory != nullptr ? factory->create(typeId) : nullptr;
  if (!message) return;
  try {
    message->read(body);
  } catch (const DecodingException&) {
    return;
  }
  msgs.push_back(std::move(message));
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
