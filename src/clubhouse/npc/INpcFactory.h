#pragma once

#include <string>

#include "platform/assets/Sprite.h"
#include "platform/scene/Node.h"
#include "platform/tasks/Task.h"

namespace Plumtide::Scenes::Generic::Missions::MissionItems {
class IMissionNpcItem;
}

namespace Plumtide::Services::NPC::UI::Dialogs {
class DialogView;
namespace Components {
class TextDialogComponent;
}
}  // namespace Plumtide::Services::NPC::UI::Dialogs

namespace Plumtide::Services::NPC {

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

  /// Throws if the view cannot be made.
  virtual Task<Ref<UI::Dialogs::DialogView>> GetDialogView(Ref<Node> parent) = 0;
  /// None if it cannot be made.
  virtual Task<Ref<UI::Dialogs::Components::TextDialogComponent>> GetTextDialogComponent(Ref<Node> parent) = 0;

  /// The giver of a mission, with the friendship bar. None if it cannot be made.
  virtual Task<Ref<Scenes::Generic::Missions::MissionItems::IMissionNpcItem>> GetNpcMissionAvatar(Ref<Node> parent) = 0;
};

}  // namespace Plumtide::Services::NPC
