/*
 * Builds the empty message for a type id: registered classes come first, then the shared keepalive
 * markers, then a plain Msg.
 */
#include "net/codec/MsgFactory.h"

#include "net/codec/ValueMsg.h"

namespace Nio {

MsgFactory::MsgFactory() {
  Add<Msg::ByteM, Msg::ShortM, Msg::Int, Msg::LongM, Msg::FloatM, Msg::DoubleM, Msg::Str, Msg::Bool>();
}

MsgPtr MsgFactory::create(std::int16_t id) const {
  if (const auto maker = _makers.find(id); maker != _makers.end()) return MsgPtr(maker->second());
  if (id == Msg::PING()->id) return Msg::PING();
  if (id == Msg::PONG()->id) return Msg::PONG();
  return std::make_shared<Msg>(id);
}

// Makes one instance just to ask for its type id; the temporary pointer deletes it again.
void MsgFactory::AddMaker(Maker make) { _makers[MsgPtr(make())->getTypeId()] = make; }

}  // namespace Nio
