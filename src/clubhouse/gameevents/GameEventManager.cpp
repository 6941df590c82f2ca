#include "clubhouse/gameevents/GameEventManager.h"

#include "clubhouse/npc/INpcDialogService.h"
#include "clubhouse/world/IWorldMapPresenter.h"
#include "engine/core/DynamicInjection.h"
#include "engine/scenes/SceneNameConfig.h"
#include "platform/core/EngineLog.h"
#include "platform/json/ConfigAsset.h"
#include "platform/scene/Scene.h"
#include "platform/tasks/Waits.h"

using CV::Framework::Core::WindowSystem::Windows::IWindowController;
using CV::Framework::Core::WindowSystem::Windows::WindowState;

namespace Plumtide::Scenes::Generic::GameEvents {
namespace {

/// None in a scene that tells no stories.
Ref<IWindowController> ShowStory(const std::string& key) {
  const auto dialogs = Engine::Core::DynamicInjection::TryResolve<INpcDialogService>();
  return dialogs ? dialogs->ShowStory(key) : nullptr;
}

}  // namespace

void GameEventManager::Initialize() try {
  if (const auto config = LoadConfigAsset<GameEventsConfig>(GameEventsConfigPath)) {
    _gameEventsConfig = *config;
  } else {
    EngineLog::Error("Error loading game events config");
  }
} catch (const std::exception& error) {
  EngineLog::Error(std::string("Error deserializing game events config: ") + error.what());
}

void GameEventManager::TriggerEvent(const Services::Clubhouse::SectionBought& event) {
  if (event.IsSuccess) OnSectionBought(event.SectionType);
}

Task<> GameEventManager::OnSectionBought(int sectionType) {
  const auto story = _gameEventsConfig.SectionUnlockEventMap.find(sectionType);
  if (story == _gameEventsConfig.SectionUnlockEventMap.end()) co_return;
  // The section's own celebration comes first.
  if (Scene::Active() && Scene::Active()->Name() == _sceneNameConfig->ClubhouseSceneName()) {
    co_await Delay(std::chrono::milliseconds(SectionUnlockDialogDelayMilliseconds));
  }
  ShowDialog(story->second);
}

void GameEventManager::TriggerEvent(const ItemObtainedEvent& event) {
  const std::string lastSegment = event.ItemAssetName.substr(event.ItemAssetName.rfind('/') + 1);
  const auto story = _gameEventsConfig.ObtainClubItemEventMap.find(lastSegment);
  if (story != _gameEventsConfig.ObtainClubItemEventMap.end()) ShowDialog(story->second);
}

// The manager outlives the scene, so each wait also ends when the world or the dialog has gone.
Task<> GameEventManager::ShowDialog(std::string key) {
  const Ref<Clubhouse::IWorldMapPresenter> world =
      Engine::Core::DynamicInjection::TryResolve<Clubhouse::IWorldMapPresenter>();
  if (!world) {
    ShowStory(key);
    co_return;
  }
  // Not a WaitUntil: of two stories that see the gate open in one frame, only one may pass.
  while (world && !world->IsEventAvailable()) co_await NextFrame();
  if (!world) co_return;

  world->SetEventAvailable(false);
  const Ref<IWindowController> dialog = ShowStory(key);
  while (dialog && dialog->State() != WindowState::Close) co_await NextFrame();
  if (world) world->SetEventAvailable(true);
}

}  // namespace Plumtide::Scenes::Generic::GameEvents
