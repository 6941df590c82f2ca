/*
 * Turns a message into a frame in memory and back, with the factory choosing the object by the
 * type id.
 */
#include "net/codec/Frames.h"

#include "net/codec/NetBinaryWriter.h"

namespace Nio {

Bytes EncodeFrame(Msg& message) {
  Bytes frame;
  NetBinaryWriter writer(frame);
  message.write(writer);
  return frame;
}

MsgPtr ReadFrame(NetBinaryReader& reader, const IMsgFactory& factory) {
  const auto id = reader.Read<std::int16_t>();
  // The body is split off before the message is made or read, so the outer reader already stands
  // behind it if either step throws.
  NetBinaryReader body = reader.ReadNested(reader.Read<std::int32_t>());
  MsgPtr message = factory.create(id);
  message->read(body);
  return message;
}

MsgPtr DecodeFrame(ByteView bytes, const IMsgFactory& factory) {
  NetBinaryReader reader(bytes);
  return ReadFrame(reader, factory);
}

}  // namespace Nio
