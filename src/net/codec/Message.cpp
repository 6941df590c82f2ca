/*
 * Reads, writes and prints a list of tagged values. The tag selects an alternative of the variant,
 * and FieldOf() pairs the value with the wire type that does the work. A tag is the alternative's
 * index plus 1, so the order of the variant's types is part of the wire format, and TypeLetters
 * has to follow the same order.
 */
#include "net/codec/Message.h"

#include <boost/mp11.hpp>

#include "net/codec/NetBinaryReader.h"
#include "net/codec/NetBinaryWriter.h"
#include "net/codec/WireTypes.h"

namespace Nio {
namespace {

constexpr int TagCount = std::variant_size_v<Message::Value>;
constexpr std::string_view TypeLetters = "iiilddsb";

Message::Value EmptyValueOf(int tag) {
  // Turns the tag into a compile-time index: tag 3 gives index 2, a std::int32_t of 0. The index
  // must be below TagCount, which readImpl() checks beforehand.
  return boost::mp11::mp_with_index<TagCount>(tag - 1,
                                              [](auto index) { return Message::Value(std::in_place_index<index>); });
}

Field FieldOf(Message::Value& value) {
  return std::visit([](auto& typed) { return Field(typed); }, value);
}

}  // namespace

void Message::readImpl(NetBinaryReader& reader) {
  // This replaces the id from the constructor. The frame still begins with getTypeId(), which
  // stays 9.
  id = reader.Read<std::int16_t>();
  const int count = reader.Read<std::int16_t>();
  for (int i = 0; i < count; ++i) {
    const int tag = reader.Read<std::uint8_t>();
    if (tag < 1 || tag > TagCount) continue;
    // The value is stored first and then filled in place, so it stays in the list even if reading
    // it throws.
    const Field field = FieldOf(data.emplace_back(EmptyValueOf(tag)));
    field.Type->Read(field.Value, reader, {});
  }
}

void Message::writeImpl(NetBinaryWriter& writer) {
  writer.Write<std::int16_t>(id);
  writer.Write<std::int16_t>(static_cast<std::int16_t>(data.size()));
  for (Value& value : data) {
    writer.Write<std::uint8_t>(static_cast<std::uint8_t>(value.index() + 1));
    const Field field = FieldOf(value);
    field.Type->Write(field.Value, writer, {});
  }
}

void Message::toStringImpl(std::string& text) {
  text += std::to_string(id);
  for (Value& value : data) {
    text += {' ', TypeLetters[value.index()]};
    const Field field = FieldOf(value);
    field.Type->Print(field.Value, text, {});
  }
}

}  // namespace Nio
