#include "net/codec/ValueMsg.h"

#include <boost/mp11.hpp>

#include "net/codec/Message.h"
#include "net/codec/NetBinaryReader.h"
#include "net/codec/NetBinaryWriter.h"
#include "net/codec/WireTypes.h"

namespace Nio {

template <class Value>
std::int16_t ValueMsg<Value>::getTypeId() const {
  // The kinds are the tags of the tagged message.
  return boost::mp11::mp_find<Message::Value, Value>::value + 1;
}

template <class Value>
void ValueMsg<Value>::Fields(Archive& archive) {
  VISIT_FIELDS(archive, value);
}

template <class Value>
void ValueMsg<Value>::readImpl(NetBinaryReader& reader) {
  id = reader.Read<std::int16_t>();
  if constexpr (std::is_same_v<Value, bool>) {
    // Unlike a bool field, which is true for 1 alone.
    value = reader.Read<std::int8_t>() != 0;
  } else {
    Msg::readImpl(reader);
  }
}

template <class Value>
void ValueMsg<Value>::writeImpl(NetBinaryWriter& writer) {
  writer.Write<std::int16_t>(id);
  Msg::writeImpl(writer);
}

template class ValueMsg<std::int8_t>;
template class ValueMsg<std::int16_t>;
template class ValueMsg<std::int32_t>;
template class ValueMsg<std::int64_t>;
template class ValueMsg<float>;
template class ValueMsg<double>;
template class ValueMsg<String>;
template class ValueMsg<bool>;

}  // namespace Nio
