#pragma once

#include <string>
#include <string_view>
#include <utility>

/// The addresses of the townspeople's pictures.
namespace Plumtide::Services::NPC::NpcFactoryExtension {

/// By the NPC's type id. Everybody has pose 0, which also stands in for one that they lack; empty for an unknown id.
std::string GetNpcPoseSprite(int id, int pose);
std::string GetNpcAvatarFullPath(std::string_view id);
/// The type id and the pose of a picture's name; (0, 0) for an unknown one.
std::pair<int, int> GetIdsForNpcPose(std::string_view npcPose);

}  // namespace Plumtide::Services::NPC::NpcFactoryExtension
