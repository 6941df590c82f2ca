/*
 * Adjusts how two achievement messages print and read.
 */
#include "protocol/common/AchievementCommands.h"

namespace Nio {

void SAchievementInfo::toStringImpl(std::string& text) { achievement.Print(text); }

void SAchievementInfoPack::readImpl(NetBinaryReader& reader) {
  Msg::readImpl(reader);
  // Turns an absent list into an empty one, so handlers can iterate without a test.
  if (!achievs) achievs.emplace();
}

}  // namespace Nio
