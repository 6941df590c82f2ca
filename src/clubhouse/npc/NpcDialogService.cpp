/*
 * Loads the stories from their folder into a map by key, and plays one by opening a dialog window
 * and handing it the story.
 */
#include "clubhouse/npc/NpcDialogService.h"

#include "clubhouse/npc/dialog/DialogPresenter.h"
#include "framework/core/logging/PTDLogType.h"
#include "platform/assets/AssetSystem.h"
#include "platform/json/ConfigAsset.h"

using CV::Framework::Core::WindowSystem::Windows::IWindowController;

namespace Plumtide::Services::NPC {

void NpcDialogService::Initialize() {
  for (const std::string& address : AddressesOf(StoryFolder)) {
    const auto story = LoadConfigAsset<DialogStoryConfig>(address);
    // A failed load is skipped. For a repeated key emplace changes nothing, so the first story
    // loaded stays and the later one is only logged.
    if (story && !_dialogStories.emplace(story->Key, story).second) {
      CVLog::LogError(PTDLogType::Generic, "The story {0} is given again in {1}", story->Key, address);
    }
  }
}

std::shared_ptr<IWindowController> NpcDialogService::ShowStory(const std::string& key) {
  const auto story = _dialogStories.find(key);
  // Checked before the window is opened, so a wrong key leaves no empty dialog behind.
  if (story == _dialogStories.end()) throw std::out_of_range("There is no story " + key);
  const auto presenter = _windowManager->Open<UI::Dialogs::DialogPresenter>();
  presenter->ShowStory(story->second);
  return presenter;
}

}  // namespace Plumtide::Services::NPC
