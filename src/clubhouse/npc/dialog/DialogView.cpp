/*
 * Shows the dialog model: two townspeople, the continue button and the animator flags that place
 * them. Changes of either side go through ShowSide, and those of the speaker or the visibility go
 * straight to UpdateAnimator, which sets all flags anew from the model. ChangeContainer drives the
 * same animator between stages without touching the model.
 */
#include "clubhouse/npc/dialog/DialogView.h"

namespace Plumtide::Services::NPC::UI::Dialogs {
namespace {

constexpr Seconds ChangeTime = 500ms;

}  // namespace

void DialogView::OnApplyModel(DialogModel& model) {
  model.NpcDialogInfoLeft.Subscribe(this,
                                    [this](const auto& info) { ShowSide(*_left, _leftNpcSubscriptions, info.get()); });
  model.NpcDialogInfoRight.Subscribe(
      this, [this](const auto& info) { ShowSide(*_right, _rightNpcSubscriptions, info.get()); });
  SubscribeToAll({this, &DialogView::UpdateAnimator}, model.IsRight, model.IsVisible);
  model.IsContinueButtonActive.Subscribe(this, [this](bool active) { ContinueButton->SetActive(active); });
  model.IsAnimatingText.Subscribe(
      this, [this](bool typing) { _continueButtonText->SetTextKey(typing ? "btn_skip" : "btn_continue"); });
}

void DialogView::ShowSide(const SideView& side, Scope& subscriptions, const Domain::NpcDialogInfo* info) {
  // Drops the subscription to the previous townsperson, whose portrait could otherwise still
  // replace the new one.
  subscriptions.Renew();
  if (info != nullptr) {
    info->NpcImage.Subscribe(subscriptions, [image = side.NpcImage](const Sprite& sprite) {
      // Until a portrait has loaded, the image keeps its former sprite.
      if (sprite) image->SetSprite(sprite);
    });
    side.HeartAmount->SetText(std::to_string(info->HeartAmount));
    side.NpcName->SetText(info->NpcName);
    // Hides the hearts for level 0 as well as for -1, which stands for no friendship.
    side.HeartContainer->SetActive(info->HeartAmount > 0);
  }
  UpdateAnimator();
}

// Every stage comes here, so one that was tapped away in the middle of its change leaves nothing hidden.
void DialogView::UpdateAnimator() {
  // OnEnable can run before a model has been applied.
  if (!Model) return;
  _animator->SetBool("isRight", *Model->IsRight);
  _animator->SetBool("isDouble", *Model->NpcDialogInfoLeft && *Model->NpcDialogInfoRight);
  _animator->SetBool("isVisible", *Model->IsVisible);
}

Routine DialogView::ChangeContainer(bool force) {
  if (force) {
    _animator->SetBool("isVisible", false);
  } else {
    _animator->SetTrigger("change");
  }
  co_await Delay(ChangeTime);
  if (force) _animator->SetBool("isVisible", true);
}

}  // namespace Plumtide::Services::NPC::UI::Dialogs
