#pragma once

#include "clubhouse/npc/DialogStoryConfig.h"
#include "clubhouse/npc/dialog/DialogView.h"
#include "framework/core/windows/WindowController.h"
#include "social/friends/domain/Friend.h"

namespace Plumtide::Services::Friends {
class IFriendServiceModel;
}

namespace Plumtide::Services::NPC {
class INpcFactory;
}

namespace Plumtide::Services::NPC::UI::Dialogs {

namespace Components {
class TextDialogComponent;
}

/// Plays a story. A tap completes the line that is being typed, or else goes on; after the last stage it closes.
class DialogPresenter final : public WindowSystem::Windows::WindowController<DialogView, DialogModel> {
 public:
  WindowLayer Layer() const override { return WindowLayer::PopUp; }
  /// Begins as soon as the view is there.
  Task<> ShowStory(std::shared_ptr<const DialogStoryConfig> story);

 private:
  void OnApplyView(DialogView& view) override;
  void OnDispose() override { _showDialogRoutine.StopAll(); }
  Task<> CreateTextBox();
  void OnTap();
  Routine ShowStage();
  bool Knows(std::optional<int> npcId) const;
  Friends::Domain::NpcFriendPtr NpcOf(std::optional<int> npcId) const;

  Inject<Friends::IFriendServiceModel> _friendServiceModel;
  Inject<INpcFactory> _npcFactory;
  std::size_t _dialogStage = 0;
  Routines _showDialogRoutine{this};
  std::shared_ptr<const DialogStoryConfig> _story;
  Ref<Components::TextDialogComponent> _textDialogComponent;
};

}  // namespace Plumtide::Services::NPC::UI::Dialogs
