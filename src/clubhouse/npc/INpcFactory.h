#pragma once

#include <string>

#include "platform/assets/Sprite.h"
#include "platform/tasks/Task.h"

namespace Plumtide::Services::Npc {

/// Loads whatever shows a townsperson. A picture that cannot be loaded is none.
class INpcFactory {
 public:
  virtual ~INpcFactory() = default;

  /// By the NPC's type id.
  virtual Task<Sprite> GetNpcPose(int id, int pose) = 0;
  virtual Task<Sprite> GetNpcPose(std::string path) = 0;
  virtual Task<Sprite> GetNpcAvatar(std::string npcAssetName) = 0;
  /// Throws for an index outside the sheet.
  virtual Task<Sprite> GetMissionSprite(int id) = 0;
  /// By the id of a currency or a component.
  virtual Task<Sprite> GetRewardSprite(int id) = 0;

  // TODO(npc dialogs): GetDialogView and GetTextDialogComponent
  // TODO(missions): GetNpcMissionAvatar
};

}  // namespace Plumtide::Services::Npc
