/*
 * Declares the factory for everything that shows a townsperson, built on the shared loading
 * helpers of its base class.
 */
#pragma once

#include "clubhouse/npc/INpcFactory.h"
#include "engine/core/PtdFactory.h"
#include "ui/bag/IInventoryService.h"

namespace Plumtide::Scenes::Generic::Factories {
// Declared by name only, which is enough for the injected member; the source file includes the
// full type.
class IGenericUiFactory;
}

namespace Plumtide::Services::NPC {

class NpcFactory final : public Engine::Core::PtdFactory, public INpcFactory {
 public:
  DESCRIBE_BASES(NpcFactory, INpcFactory)

  Task<Sprite> GetNpcPose(int id, int pose) override;
  // The path is used as it stands, with no fallback. The overload by id ends here too, once it has
  // found its path.
  Task<Sprite> GetNpcPose(std::string path) override { return LoadSprite(std::move(path)); }
  Task<Sprite> GetNpcAvatar(std::string npcAssetName) override;
  Task<Sprite> GetMissionSprite(int id) override;
  Task<Sprite> GetRewardSprite(int id) override;
  Task<Ref<UI::Dialogs::DialogView>> GetDialogView(Ref<Node> parent) override;
  Task<Ref<UI::Dialogs::Components::TextDialogComponent>> GetTextDialogComponent(Ref<Node> parent) override;
  Task<Ref<Scenes::Generic::Missions::MissionItems::IMissionNpcItem>> GetNpcMissionAvatar(Ref<Node> parent) override;

 private:
  Inject<Scenes::Generic::Factories::IGenericUiFactory> _genericUiFactory;
  Inject<IInventoryService> _inventoryService;
};

}  // namespace Plumtide::Services::NPC
