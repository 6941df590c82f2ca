/*
 * Brings the tutorials and their groups in one message. Each tutorial owns its steps and points to
 * a group by number, which has the same type as the key of the group map.
 */
#pragma once

// Tutorials that the server defines. This game scripts its own.

#include "net/codec/Msg.h"
#include "net/codec/Protocol.h"
#include "net/codec/WireTypes.h"

namespace Nio {

// Enabled is zero, so a status that is only value-initialised reads as enabled, not as unknown.
enum class TutorialStatus { enabled, disabled, testing };
DESCRIBE_ENUM(TutorialStatus, enabled, disabled, testing)

struct TutorialStep {
  std::int32_t id = 0;
  std::int8_t order = 0;
  TutorialStatus status{};
  Map<std::string, String> settings;

  WIRE_FIELDS(id, order, status, settings)
};

struct Tutorial {
  std::int32_t id = 0;
  std::int32_t groupId = 0;
  std::int64_t bucketId = 0;
  std::int16_t platform = 0;
  std::int16_t gameMode = 0;
  std::int16_t minLevel = 0;
  std::int16_t maxLevel = 0;
  String trigger;
  std::int8_t startCount = 0;
  std::int8_t finishCount = 0;
  TutorialStatus status{};
  std::int8_t priority = 0;
  List<TutorialStep> steps;

  // Only startCount depends on the version. The fields listed after it are present in version 0
  // too.
  WIRE_FIELDS(id, groupId, bucketId, platform, gameMode, minLevel, maxLevel, trigger, Since<1>(startCount), finishCount,
              status, priority, steps)
};

struct TutorialGroup {
  std::int32_t id = 0;
  TutorialStatus status{};
  std::int16_t gameId = 0;

  WIRE_FIELDS(id, status, gameId)
};

struct STutorials : Msg {
  STutorials() : Msg(Protocol::S_TUTORIALS, 1) {}

  List<Tutorial> tutorials;
  Map<std::int32_t, TutorialGroup> tutorialGroups;

  WIRE_BODY(Msg, tutorials, tutorialGroups)
};

}  // namespace Nio
