/*
 * Turns ids and names into asset paths and loads the pictures and prefabs behind them. Poses and
 * avatars get their paths from the extension's functions, rewards go through the inventory and the
 * generic UI factory, and the rest have fixed paths.
 */
#include "clubhouse/npc/NpcFactory.h"

#include "clubhouse/npc/NpcFactoryExtension.h"
#include "clubhouse/npc/dialog/DialogView.h"
#include "clubhouse/npc/dialog/TextDialogComponent.h"
#include "missions/ui/IMissionNpcItem.h"
#include "ui/factories/IGenericUiFactory.h"

namespace Plumtide::Services::NPC {

// An unlisted pose falls back to the NPC's pose 0 while the path is built, before anything is
// loaded.
Task<Sprite> NpcFactory::GetNpcPose(int id, int pose) {
  return GetNpcPose(NpcFactoryExtension::GetNpcPoseSprite(id, pose));
}

Task<Sprite> NpcFactory::GetNpcAvatar(std::string npcAssetName) {
  return LoadSprite(NpcFactoryExtension::GetNpcAvatarFullPath(npcAssetName));
}

Task<Sprite> NpcFactory::GetMissionSprite(int id) {
  const SpriteList sheet = co_await ResourceManager->LoadAssetAsync<SpriteList>("LobbyImg/PowerUps/powerUp.png");
  // The id is the index in the sheet, from 0; at gives the throw that the interface promises for
  // one outside it.
  co_return sheet.at(id);
}

Task<Sprite> NpcFactory::GetRewardSprite(int id) {
  // The id is first resolved to a currency type, and that type selects the picture.
  return _genericUiFactory->GetCurrencySprite(_inventoryService->GetCurrencyType(std::int64_t{id}));
}

// By the interface this one throws on failure, while the two below give none, so their callers
// must check the result.
Task<Ref<UI::Dialogs::DialogView>> NpcFactory::GetDialogView(Ref<Node> parent) {
  return LoadAndInstantiateObject<UI::Dialogs::DialogView>("CommonUI/CharacterDialogue/CharacterDialogueOverlay.prefab",
                                                           parent);
}

Task<Ref<UI::Dialogs::Components::TextDialogComponent>> NpcFactory::GetTextDialogComponent(Ref<Node> parent) {
  return InstantiateObject<UI::Dialogs::Components::TextDialogComponent>(
      "CommonUI/CharacterDialogue/CharacterDialogueOverlayTextItem.prefab", parent);
}

Task<Ref<Scenes::Generic::Missions::MissionItems::IMissionNpcItem>> NpcFactory::GetNpcMissionAvatar(Ref<Node> parent) {
  return InstantiateObject<Scenes::Generic::Missions::MissionItems::IMissionNpcItem>("CommonUI/Missions/MissionNpcItem",
                                                                                     parent);
}

}  // namespace Plumtide::Services::NPC
