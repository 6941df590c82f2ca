/*
 * Defines the messages that carry achievement definitions and players' progress and unlocks. Each
 * passes its command to Msg and lists its wire fields in WIRE_BODY, whose order is the format; two
 * also override a hook to change printing or reading.
 */
#pragma once

// Achievements, and players' progress towards them.

#include "net/codec/Msg.h"
#include "net/codec/Protocol.h"
#include "net/codec/WireTypes.h"
#include "protocol/common/Achievement.h"

namespace Nio {

struct SAchievementInfo : Msg {
  SAchievementInfo() : Msg(Protocol::S_ACHIEVEMENT_INFO) {}
  // Copies the record, so the message doesn't depend on the caller's object afterwards.
  explicit SAchievementInfo(const Achievement& record) : Msg(Protocol::S_ACHIEVEMENT_INFO), achievement(record) {}

  Achievement achievement;

  WIRE_BODY(Msg, achievement)

 private:
  // Prints through Achievement::Print, which uses the log's labels instead of the wire names.
  void toStringImpl(std::string& text) override;
};

struct SAchievementInfoPack : Msg {
  SAchievementInfoPack() : Msg(Protocol::S_ACHIEVEMENT_INFO_PACK) {}

  // Starts present but empty, and readImpl restores that after reading, so it can be dereferenced
  // in both cases.
  List<Achievement> achievs{std::in_place};

  WIRE_BODY(Msg, ShortCount(achievs))

 private:
  void readImpl(NetBinaryReader& reader) override;
};

struct SAchievProgress : Msg {
  SAchievProgress() : Msg(Protocol::S_ACHIEV_PROGRESS) {}

  std::int32_t uid = 0;
  Map<std::int32_t, Achievement::Progress> data;

  WIRE_BODY(Msg, uid, data)
};

struct SAchievUnlocked : Msg {
  SAchievUnlocked() : Msg(Protocol::S_ACHIEV_UNLOCKED) {}

  std::int32_t uid = 0;
  List<std::int32_t> aid;
  List<std::int32_t> index;

  WIRE_BODY(Msg, uid, Full(aid), Full(index))
};

struct SAchievUnlockedAcc : Msg {
  // Has the fields of SAchievUnlocked, repeated per player so that one message can cover several.
  // The lists go without the Full wrapper here, so the two layouts must not be swapped.
  struct Entry {
    std::int32_t uid = 0;
    List<std::int32_t> aid;
    List<std::int32_t> index;

    WIRE_FIELDS(uid, aid, index)
  };

  SAchievUnlockedAcc() : Msg(Protocol::S_ACHIEV_UNLOCKED_ACC) {}

  List<Entry> entries;

  WIRE_BODY(Msg, entries)
};

struct SAddAchievs : Msg {
  SAddAchievs() : Msg(Protocol::S_ADD_ACHIEVS) {}

  std::int32_t uid = 0;
  Map<std::int32_t, std::int32_t> achievs;

  WIRE_BODY(Msg, uid, Full(achievs))
};

}  // namespace Nio
