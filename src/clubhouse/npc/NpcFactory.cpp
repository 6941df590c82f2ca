#include "clubhouse/npc/NpcFactory.h"

#include "clubhouse/npc/NpcFactoryExtension.h"
#include "ui/factories/IGenericUiFactory.h"

namespace Plumtide::Services::Npc {

Task<Sprite> NpcFactory::GetNpcPose(int id, int pose) {
  return GetNpcPose(NpcFactoryExtension::GetNpcPoseSprite(id, pose));
}

Task<Sprite> NpcFactory::GetNpcAvatar(std::string npcAssetName) {
  return LoadSprite(NpcFactoryExtension::GetNpcAvatarFullPath(npcAssetName));
}

Task<Sprite> NpcFactory::GetMissionSprite(int id) {
  const SpriteList sheet = co_await ResourceManager->LoadAssetAsync<SpriteList>("LobbyImg/PowerUps/powerUp.png");
  co_return sheet.at(id);
}

Task<Sprite> NpcFactory::GetRewardSprite(int id) {
  return _genericUiFactory->GetCurrencySprite(_inventoryService->GetCurrencyType(std::int64_t{id}));
}

}  // namespace Plumtide::Services::Npc
