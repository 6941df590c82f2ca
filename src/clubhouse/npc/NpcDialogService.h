/*
 * Declares the dialog service, which fills its map of stories in Initialize and looks them up
 * there for each call to ShowStory.
 */
#pragma once

#include <map>

#include "clubhouse/npc/DialogStoryConfig.h"
#include "clubhouse/npc/INpcDialogService.h"
#include "framework/core/windows/IWindowManager.h"
#include "platform/container/Inject.h"

namespace Plumtide::Services::NPC {

class NpcDialogService final : public Object, public Scenes::Generic::INpcDialogService, public IInitializable {
 public:
  DESCRIBE_BASES(NpcDialogService, INpcDialogService)
  static constexpr const char* StoryFolder = "Plumtide/NPC/Story";

  // Must run before the first ShowStory, which would otherwise throw for every key.
  void Initialize() override;
  /// Throws, and opens nothing, for an unknown key.
  std::shared_ptr<WindowSystem::Windows::IWindowController> ShowStory(const std::string& key) override;

 private:
  Inject<IWindowManager> _windowManager;
  // The stories are const and shared, so a presenter can be given one without a copy.
  std::map<std::string, std::shared_ptr<const DialogStoryConfig>> _dialogStories;
};

}  // namespace Plumtide::Services::NPC
