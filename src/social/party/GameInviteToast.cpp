/*
 * Binds the inviter into both answers of an invitation toast and fills its widgets. The name is
 * set as the view adds its listeners; the avatar comes later, through the model's property.
 */
#include "social/party/GameInviteToast.h"

#include "profile/avatars/IAvatarService.h"

namespace Plumtide::Services::Friends {

GameInviteToastData::GameInviteToastData(UserPtr user, const Answer& okEvent, const Answer& cancelEvent)
    : TwoButtonToastOpenData({okEvent.Owner(), [okEvent, user] { okEvent(user); }},
                             {cancelEvent.Owner(), [cancelEvent, user] { cancelEvent(user); }}, {},
                             GameInviteToastPriority),
      User(user) {}

void GameInviteToastView::AddListeners() {
  TwoButtonToastView::AddListeners();
  _nameTextField->SetText(Model->UserName());
  Model->AvatarImage.Subscribe(this, [this](const Sprite& avatar) {
    // An empty sprite leaves the picture that the widget already shows.
    if (avatar) _avatarImage->SetSprite(avatar);
  });
}

void GameInviteToastController::OnApplyView(GameInviteToastView& view) {
  TwoButtonToastController::OnApplyView(view);
  // An inviter without a name gets a toast without an avatar request.
  if (Model->UserName().empty()) return;
  _avatarService->QueueLoadAvatar({.UserName = Model->UserName(),
                                   .OnLoaded = {UntilClosing, [this](Sprite avatar) { Model->AvatarImage = avatar; }}});
}

}  // namespace Plumtide::Services::Friends
