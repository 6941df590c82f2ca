/*
 * Maps an NPC's id and pose to a picture path and a picture name back to its ids, both by
 * searching one table.
 */
#include "clubhouse/npc/NpcFactoryExtension.h"

#include <fmt/format.h>

#include "framework/core/extensions/EnumerableExtensions.h"

using Plumtide::PlatformClient::Extensions::TryFirst;

namespace Plumtide::Services::NPC::NpcFactoryExtension {
namespace {

struct NpcPose {
  int Id;
  int Pose;
  std::string_view Picture;
};

// The rows are not sorted by id, which the linear search allows. Each id needs a row for pose 0,
// because missing poses fall back to it.
constexpr NpcPose NpcPoseIdToSprite[]{
    {661, 0, "npcpose_devade_casual_default"},
    {661, 1, "npcpose_devade_formal_attention"},
    {661, 2, "npcpose_devade_formal_default"},
    {661, 3, "npcpose_devade_formal_thoughtful"},
    {661, 4, "npcpose_devade_formal_piggy"},
    {661, 5, "npcpose_devade_formal_thumbsup"},
    {662, 0, "npcpose_agnes"},
    {663, 0, "npcpose_annabelle"},
    {664, 0, "npcpose_cookie"},
    {665, 0, "npcpose_donna"},
    {668, 0, "npcpose_gio"},
    {666, 0, "npcpose_harry"},
    {667, 0, "npcpose_jerome"},
    {669, 0, "npcpose_lo"},
    {670, 0, "npcpose_otto"},
    {671, 0, "npcpose_saltpepper"},
};

}  // namespace

std::string GetNpcPoseSprite(int id, int pose) {
  const auto entry = TryFirst(NpcPoseIdToSprite,
                              [&](const NpcPose& candidate) { return candidate.Id == id && candidate.Pose == pose; });
  if (entry) return fmt::format("NPC/Characters/Poses/{}.png", entry->Picture);
  // For (664, 3) there is no row, so the second call finds (664, 0) and gives
  // "NPC/Characters/Poses/npcpose_cookie.png". An unknown id stops there as well, since pose 0
  // does not recurse.
  return pose != 0 ? GetNpcPoseSprite(id, 0) : "";
}

std::string GetNpcAvatarFullPath(std::string_view id) { return fmt::format("NPC/Characters/Portraits/{}.png", id); }

std::pair<int, int> GetIdsForNpcPose(std::string_view npcPose) {
  const auto entry =
      TryFirst(NpcPoseIdToSprite, [&](const NpcPose& candidate) { return candidate.Picture == npcPose; });
  // The name must match without folder or extension: "npcpose_gio" gives (668, 0). No row has the
  // id 0, so (0, 0) can only mean that the name is unknown.
  return entry ? std::pair(entry->Id, entry->Pose) : std::pair(0, 0);
}

}  // namespace Plumtide::Services::NPC::NpcFactoryExtension
