#include "protocol/game/FriendshipMessages.h"

#include "net/codec/DecodingException.h"
#include "net/codec/NetBinaryReader.h"

namespace Nio {
namespace {

using OptionalGroup = std::optional<CustomizationGroupPlayerData>;

void ReadGameItemIds(OptionalGroup* group, NetBinaryReader& reader) {
  if (group == nullptr) throw DecodingException("The visit's second pass names an unknown group");
  if (reader.Read<std::int8_t>() == 0) return;
  if (*group) {
    const Field field(**group);
    field.Type->Read(field.Value, reader, {.MessageVersion = 1, .Group = 1, .IsContinuation = true});
  } else if (reader.Read<std::int32_t>() != 0) {
    throw DecodingException("The visit's second pass has slots for a group that is absent");
  }
}

}  // namespace

// Version 1 is the usual continuation of `data`, except that it may call an absent group present if it has no slots.
void SVisitClubHouse::readImpl(NetBinaryReader& reader) {
  BodyReader firstPass(reader, 0);
  Fields(firstPass);
  if (version < 1) return;

  const auto count = reader.Read<std::int32_t>();
  if (count < 0) return data.reset();
  collectionSizeCheck(count);
  for (int i = 0; i < count; ++i) {
    const auto key = reader.Read<std::int64_t>();
    ReadGameItemIds(data ? Find(*data, key) : nullptr, reader);
  }
}

}  // namespace Nio
