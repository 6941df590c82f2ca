#include "clubhouse/npc/dialog/DialogPresenter.h"

#include "clubhouse/npc/INpcFactory.h"
#include "clubhouse/npc/dialog/TextDialogComponent.h"
#include "framework/config/localization/LocalizationManager.h"
#include "social/friends/IFriendServiceModel.h"

namespace Plumtide::Services::Npc {
namespace {

bool ContinuesTheSameTalk(const DialogConfig& stage, const DialogConfig& previous) {
  return stage.NpcLeftId() == previous.NpcLeftId() && stage.NpcRightId() == previous.NpcRightId() &&
         stage.IsText() == previous.IsText();
}

}  // namespace

void DialogPresenter::OnApplyView(DialogView& view) {
  CreateTextBox();
  view.BackgroundButton->Clicked.Subscribe(this, &DialogPresenter::OnTap);
  view.ContinueButton->Clicked.Subscribe(this, &DialogPresenter::OnTap);
}

Task<> DialogPresenter::CreateTextBox() {
  _textDialogComponent = co_await _npcFactory->GetTextDialogComponent(View->ContentContainer);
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
  if (!_story || _dialogStage >= _story->Dialogs.size() || !_textDialogComponent) return;
  if (std::exchange(_textDialogComponent->TextTaping, false)) return;
  ++_dialogStage;
  _showDialogRoutine.StopAll();
  _showDialogRoutine.Start(ShowStage());
}

Routine DialogPresenter::ShowStage() {
  if (_dialogStage >= _story->Dialogs.size()) co_return Close();
  const DialogConfig stage = _story->Dialogs[_dialogStage];
  if (_dialogStage > 0) co_await View->ChangeContainer(!ContinuesTheSameTalk(stage, _story->Dialogs[_dialogStage - 1]));
  _textDialogComponent->SetActive(false);

  while (!Knows(stage.NpcLeftId()) || !Knows(stage.NpcRightId())) co_await NextFrame();
  Model->SetParameters({.Left = SpeakerOf(stage.NpcLeftId(), stage.NpcPoseLeft),
                        .Right = SpeakerOf(stage.NpcRightId(), stage.NpcPoseRight),
                        .IsRight = stage.IsActiveRight});
  if (stage.IsText()) {
    Model->IsContinueButtonActive = true;
    Model->IsAnimatingText = true;
    _textDialogComponent->ApplyModel(Localize(stage.Key));
    _textDialogComponent->SetActive(true);
  }
  Model->IsVisible = true;
}

bool DialogPresenter::Knows(std::optional<int> npcId) const {
  return !npcId || _friendServiceModel->GetNpcByTypeId(*npcId) != nullptr;
}

std::optional<DialogModel::Speaker> DialogPresenter::SpeakerOf(std::optional<int> npcId, int pose) const {
  if (!npcId) return std::nullopt;
  const Friends::NpcFriendPtr npc = _friendServiceModel->GetNpcByTypeId(*npcId);
  return DialogModel::Speaker{.HeartAmount = npc->Friendship ? npc->Friendship->Level : -1,
                              .NpcName = npc->DisplayName(),
                              .NpcImage = _npcFactory->GetNpcPose(*npcId, pose)};
}

}  // namespace Plumtide::Services::Npc
