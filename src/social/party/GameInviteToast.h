/*
 * Splits an invitation toast into data, model, view and controller. The data carries the inviter
 * and both answers, and the model reads the name from it. The controller writes the loaded avatar
 * into the model, whose property passes it on to the view.
 */
#pragma once

// The toast with which a friend's invitation is accepted or declined. It stays until it is answered.

#include "platform/container/Inject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "social/friends/domain/Friend.h"
#include "ui/toasts/ButtonToasts.h"

namespace CV::Framework::Avatars {
class IAvatarService;
}

namespace Plumtide::Services::Friends {

namespace Toasts = CV::Framework::ToastNotifications;

struct GameInviteToastData : Toasts::ExternalData::TwoButtonToastOpenData {
  using Answer = Callback<void(UserPtr)>;

  /// Ahead of the ordinary toasts.
  static constexpr int GameInviteToastPriority = 1;

  GameInviteToastData(UserPtr user, const Answer& okEvent, const Answer& cancelEvent);

  /// The inviter.
  UserPtr User;
};

class GameInviteToastModel final : public Toasts::Toast::TwoButtonToast::TwoButtonToastModel<GameInviteToastData> {
 public:
  Seconds DefaultLifetime() const override { return 0s; }
  bool IsClickable() const override { return false; }
  // Reads through the inviter without a check, so the toast must be opened with a user that is not
  // null.
  const std::string& UserName() const { return OpenData->User->UserName; }

  // Empty until the controller's avatar request delivers.
  ReactiveProperty<Sprite> AvatarImage;
};

class GameInviteToastView final : public Toasts::Toast::TwoButtonToast::TwoButtonToastView<GameInviteToastModel> {
 private:
  void AddListeners() override;

  Wired<Image> _avatarImage{this, "avatarImage"};
  Wired<Label> _nameTextField{this, "nameTextField"};
};

class GameInviteToastController final
    : public Toasts::Toast::TwoButtonToast::TwoButtonToastController<GameInviteToastView, GameInviteToastModel,
                                                                     GameInviteToastData> {
 private:
  void OnApplyView(GameInviteToastView& view) override;
  // Either button just closes the toast here; the answer itself lies in the callback that the
  // data's constructor gave to its base.
  void OnFirstButtonClick() override { Close(); }
  void OnSecondButtonClick() override { Close(); }

  Inject<CV::Framework::Avatars::IAvatarService> _avatarService;
};

}  // namespace Plumtide::Services::Friends
