#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/reflection/Describe.h"

namespace Plumtide::Services::NPC {

enum class NpcSide { Left, Right, Both };
DESCRIBE_ENUM(NpcSide, Left, Right, Both)

/// One stage of a story: who is shown, who speaks, and either a line of text or a mission.
struct DialogConfig {
  std::optional<int> NpcLeftId() const { return NpcSide == NpcSide::Right ? std::nullopt : std::optional(NpcIdLeft); }
  std::optional<int> NpcRightId() const { return NpcSide == NpcSide::Left ? std::nullopt : std::optional(NpcIdRight); }
  bool IsText() const { return !MissionId; }

  NPC::NpcSide NpcSide = NPC::NpcSide::Left;
  // The ids are the townspeople's type ids.
  int NpcIdLeft = 0;
  int NpcPoseLeft = 0;
  int NpcIdRight = 0;
  int NpcPoseRight = 0;
  bool IsActiveRight = false;
  /// Of the line's text.
  std::string Key;
  std::optional<int> MissionId;
  DESCRIBE(DialogConfig, (), (NpcSide, NpcIdLeft, NpcPoseLeft, NpcIdRight, NpcPoseRight, IsActiveRight, Key, MissionId))
};

/// A short conversation: a config asset in the folder "Plumtide/NPC/Story".
struct DialogStoryConfig {
  std::string Key;
  std::vector<DialogConfig> Dialogs;
  DESCRIBE(DialogStoryConfig, (), (Key, Dialogs))
};

}  // namespace Plumtide::Services::NPC
