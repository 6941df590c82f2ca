/*
 * Reads and writes mission updates as a flat run of 64-bit numbers, headed by a count of numbers,
 * not of updates. ForEachNumber fixes the order for both directions, so it has to change together
 * with MSG_LENGTH.
 */
#include "protocol/common/MissionCommands.h"

#include "net/codec/NetBinaryReader.h"
#include "net/codec/NetBinaryWriter.h"

namespace Nio {
namespace {

/// Calls `visit` with each member of the update, in the order of the wire.
template <class Visitor>
void ForEachNumber(MissionUpdate& update, const Visitor& visit) {
  visit(update.targetType);
  visit(update.targetId);
  visit(update.missionId);
  visit(update.mainMissionLogId);
  visit(update.action);
  visit(update.value);
  visit(update.valueChange);
  visit(update.remainingTime);
}

}  // namespace

void SMissionUpdate::readImpl(NetBinaryReader& reader) {
  // A length of 16 gives 2 updates and 0 an empty list, while -8 gives -1, which stands for no
  // list at all.
  const int count = reader.Read<std::int32_t>() / MissionUpdate::MSG_LENGTH;
  if (count < 0) return updates.reset();
  updates.emplace();
  for (int i = 0; i < count; ++i) {
    // Each number arrives with 64 bits and is narrowed to the type of its member.
    ForEachNumber(updates->emplace_back(),
                  [&]<class Number>(Number& number) { number = static_cast<Number>(reader.Read<std::int64_t>()); });
  }
}

void SMissionUpdate::writeImpl(NetBinaryWriter& writer) {
  const int count = updates ? static_cast<int>(updates->size()) : -1;
  writer.Write<std::int32_t>(count * MissionUpdate::MSG_LENGTH);
  if (!updates) return;
  // Not const, because ForEachNumber takes a changeable reference so that the reader can use it
  // too.
  for (MissionUpdate& update : *updates) {
    ForEachNumber(update, [&](std::int64_t number) { writer.Write<std::int64_t>(number); });
  }
}

}  // namespace Nio
