#include "protocol/common/CasinoGameMsg.h"

#include <stdexcept>

#include "net/codec/NetBinaryReader.h"
#include "protocol/common/CasinoMsgFactory.h"

namespace Nio {

void CasinoGameMsg::readImpl(NetBinaryReader& reader) {
  msg = CasinoMsgFactory::INSTANCE().create(reader.Read<std::int16_t>());
  // The inner length is skipped: the command alone decides how much it takes.
  reader.Read<std::int32_t>();
  msg->read(reader);
}

void CasinoGameMsg::writeImpl(NetBinaryWriter& writer) {
  if (!msg) throw std::logic_error("A casino envelope needs a command");
  msg->write(writer);
}

void CasinoGameMsg::toStringImpl(std::string& text) { text.append(",msg=").append(msg ? msg->toString() : "null"); }

}  // namespace Nio
