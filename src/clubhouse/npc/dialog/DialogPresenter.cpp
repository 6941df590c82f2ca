/*
 * Plays a story stage by stage in the dialog window. Applying the view starts the loading of the
 * text box and connects both buttons to the same tap handler; ShowStory waits until view and text
 * box exist and then starts the routine of the first stage. That routine fills the model, which
 * the view follows, and hands the line to the text box. It ends there: the next stage begins only
 * with a tap, which replaces the routine.
 */
#include "clubhouse/npc/dialog/DialogPresenter.h"

#include "clubhouse/npc/INpcFactory.h"
#include "clubhouse/npc/dialog/TextDialogComponent.h"
#include "framework/config/localization/LocalizationManager.h"
#include "social/friends/IFriendServiceModel.h"

namespace Plumtide::Services::NPC::UI::Dialogs {
namespace {

// Decides how much of the window moves between two stages. From sides 1 and 2 to sides 1 and 2,
// both with text, only the line changes; from 1 and 2 to 1 and 3 everything leaves and comes back.
// Poses and the speaker don't count.
bool ContinuesTheSameTalk(const DialogConfig& stage, const DialogConfig& previous) {
  return stage.NpcLeftId() == previous.NpcLeftId() && stage.NpcRightId() == previous.NpcRightId() &&
         stage.IsText() == previous.IsText();
}

}  // namespace

void DialogPresenter::OnApplyView(DialogView& view) {
  CreateTextBox();
  view.BackgroundButtonClicked().Subscribe(this, &DialogPresenter::OnTap);
  view.ContinueButtonClicked().Subscribe(this, &DialogPresenter::OnTap);
}

Task<> DialogPresenter::CreateTextBox() {
  _textDialogComponent = co_await _npcFactory->GetTextDialogComponent(View->ContentContainer);
  // Without a text box no stage could be shown, and ShowStory would go on waiting for it.
  if (!_textDialogComponent) co_return Close();
  _textDialogComponent->SetActive(false);
  _textDialogComponent->TextFinishedShowing.Subscribe(this, [this] { Model->IsAnimatingText = false; });
}

Task<> DialogPresenter::ShowStory(std::shared_ptr<const DialogStoryConfig> story) {
  _dialogStage = 0;
  _story = std::move(story);
  while (!_textDialogComponent || !View) co_await NextFrame();
  _showDialogRoutine.StopAll();
  _showDialogRoutine.Start(ShowStage());
}

void DialogPresenter::OnTap() {
  // Taps are ignored before a story is set, after its last stage and while the text box is still
  // loading.
  if (!_story || _dialogStage >= _story->Dialogs.size() || !_textDialogComponent) return;
  // While a line is being typed, the tap only clears the flag, which makes the text box complete
  // the line. The stage advances with the next tap.
  if (std::exchange(_textDialogComponent->TextTaping, false)) return;
  ++_dialogStage;
  _showDialogRoutine.StopAll();
  _showDialogRoutine.Start(ShowStage());
}

Routine DialogPresenter::ShowStage() {
  if (_dialogStage >= _story->Dialogs.size()) co_return Close();
  // A copy, so the stage stays valid across the waits below even if _story is replaced.
  const DialogConfig stage = _story->Dialogs[_dialogStage];
  if (_dialogStage > 0) co_await View->ChangeContainer(!ContinuesTheSameTalk(stage, _story->Dialogs[_dialogStage - 1]));
  _textDialogComponent->SetActive(false);

  while (!Knows(stage.NpcLeftId()) || !Knows(stage.NpcRightId())) co_await NextFrame();
  DialogModel::Parameters parameters{.NpcLeftId = stage.NpcLeftId(),
                                     .NpcLeftPose = stage.NpcPoseLeft,
                                     .NpcRightId = stage.NpcRightId(),
                                     .NpcRightPose = stage.NpcPoseRight,
                                     .IsRight = stage.IsActiveRight};
  const DialogModel::PortraitLoader portrait{this,
                                             [this](int id, int pose) { return _npcFactory->GetNpcPose(id, pose); }};
  if (const auto npc = NpcOf(parameters.NpcLeftId)) {
    parameters.HeartAmountLeft = npc->Friendship ? npc->Friendship->Level : -1;
    parameters.NpcNameLeft = npc->DisplayName();
    parameters.NpcImageLeft = portrait;
  }
  if (const auto npc = NpcOf(parameters.NpcRightId)) {
    parameters.HeartAmountRight = npc->Friendship ? npc->Friendship->Level : -1;
    parameters.NpcNameRight = npc->DisplayName();
    parameters.NpcImageRight = portrait;
  }
  Model->SetParameters(parameters);
  if (stage.IsText()) {
    Model->IsContinueButtonActive = true;
    Model->IsAnimatingText = true;
    // The text box is still hidden here, so the line is only stored. Typing starts once, when
    // SetActive shows the box. IsAnimatingText is set before that, so that the finished event can
    // clear it.
    _textDialogComponent->ApplyModel(Localize(stage.Key));
    _textDialogComponent->SetActive(true);
  }
  // Comes last, so the window first appears with its sides already filled.
  Model->IsVisible = true;
}

bool DialogPresenter::Knows(std::optional<int> npcId) const {
  return !npcId || _friendServiceModel->GetNpcByTypeId(*npcId) != nullptr;
}

Friends::Domain::NpcFriendPtr DialogPresenter::NpcOf(std::optional<int> npcId) const {
  return npcId ? _friendServiceModel->GetNpcByTypeId(*npcId) : nullptr;
}

}  // namespace Plumtide::Services::NPC::UI::Dialogs
