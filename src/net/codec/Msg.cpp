/*
 * Frames a message and runs its body through a single field list. read() and write() handle the
 * version and then call the Impl methods, which by default hand Fields() an archive that reads,
 * writes or prints. read() expects that its caller has already consumed the type id and the
 * length.
 */
#include "net/codec/Msg.h"

#include <fmt/format.h>

#include "net/codec/Archive.h"
#include "net/codec/NetBinaryReader.h"
#include "net/codec/NetBinaryWriter.h"

namespace Nio {
namespace {

constexpr std::int16_t PingId = 102;
constexpr std::int16_t PongId = 103;
constexpr std::int16_t LastFramedId = 9999;

}  // namespace

// One shared instance, made on the first call; a change made through the pointer shows wherever it
// is held.
const MsgPtr& Msg::PING() {
  static const MsgPtr ping = std::make_shared<Msg>(PingId);
  return ping;
}

const MsgPtr& Msg::PONG() {
  static const MsgPtr pong = std::make_shared<Msg>(PongId);
  return pong;
}

Msg::~Msg() = default;

void Msg::read(NetBinaryReader& reader) {
  // Has to be read before the body, since the body's archive is built with it.
  version = reader.Read<std::int8_t>();
  readImpl(reader);
}

void Msg::write(NetBinaryWriter& writer) {
  // Above 9999 there is no type id, length or version: writeImpl() alone decides what goes out.
  if (id > LastFramedId) return writeImpl(writer);

  writer.Write<std::int16_t>(getTypeId());
  const std::size_t lengthPosition = writer.Position();
  // Holds the place of the length, which is known only once the body is written.
  writer.Write<std::int32_t>(1);
  writer.Write<std::int8_t>(version);
  writeImpl(writer);

  const std::size_t end = writer.Position();
  writer.Seek(lengthPosition);
  // The length leaves out its own four bytes. If it stands at 2 and the frame ends at 11, 11 - 2 -
  // 4 gives 5: the version byte and a body of four.
  writer.Write<std::int32_t>(static_cast<std::int32_t>(end - lengthPosition - sizeof(std::int32_t)));
  // Without this, whatever is written next would overwrite the version and the body.
  writer.Seek(end);
}

std::string Msg::toString() const { return fmt::format("[id={}.{}{}]", id, version, ToString()); }

std::string Msg::ToString() const {
  std::string text;
  // One field list serves reading too, so it cannot be const. Printing changes nothing.
  const_cast<Msg*>(this)->toStringImpl(text);
  return text;
}

void Msg::readImpl(NetBinaryReader& reader) {
  BodyReader body(reader, version);
  Fields(body);
}

void Msg::writeImpl(NetBinaryWriter& writer) {
  BodyWriter body(writer, version);
  Fields(body);
}

void Msg::toStringImpl(std::string& text) {
  FieldPrinter printer(text);
  Fields(printer);
}

}  // namespace Nio
