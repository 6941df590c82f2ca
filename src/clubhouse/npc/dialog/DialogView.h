#pragma once

#include "clubhouse/npc/dialog/DialogModel.h"
#include "framework/core/windows/WindowView.h"
#include "platform/animation/Animator.h"
#include "platform/animation/WiredAnimator.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace Plumtide::Services::NPC::UI::Dialogs {

/// A townsperson on either side, and between them the place of the line.
class DialogView final : public WindowSystem::Windows::WindowView<DialogModel> {
 public:
  /// The half second between two stages. With `force` everything leaves and comes back; else only the line changes.
  Routine ChangeContainer(bool force);

  /// The clicks of the two buttons, which both go on.
  const Event<>& BackgroundButtonClicked() const { return BackgroundButton->Clicked; }
  const Event<>& ContinueButtonClicked() const { return ContinueButton->Clicked; }

  Wired<Node> ContentContainer{this, "contentContainer"};
  Wired<Button> BackgroundButton{this, "backgroundButton"};
  Wired<Button> ContinueButton{this, "continueButton"};

 private:
  struct SideView {
    Ref<Image> NpcImage;
    Ref<Label> NpcName;
    Ref<Label> HeartAmount;
    Ref<Node> HeartContainer;
    DESCRIBE(SideView, (), (NpcImage, NpcName, HeartAmount, HeartContainer))
  };

  void OnApplyModel(DialogModel& model) override;
  void OnEnable() override { UpdateAnimator(); }
  void ShowSide(const SideView& side, Scope& subscriptions, const Domain::NpcDialogInfo* info);
  void UpdateAnimator();

  WiredAnimator _animator{
      this, "animator", {.Parameters = {"isRight", "isDouble", "isVisible"}, .Triggers = {"change"}}};
  Wired<SideView> _left{this, "leftSide"};
  Wired<SideView> _right{this, "rightSide"};
  Wired<Label> _continueButtonText{this, "continueButtonText"};
  Scope _leftNpcSubscriptions{this};
  Scope _rightNpcSubscriptions{this};
};

}  // namespace Plumtide::Services::NPC::UI::Dialogs
