/*
 * Declares the avatar dialog as a model, a view and a presenter. The view knows no services: it
 * raises events and shows the sprites it is handed, while the presenter talks to the avatar
 * services and writes the loading flag, which the view observes through the model. The opener
 * learns of a choice through SetAvatarAction.
 */
#pragma once

// Choose the avatar: a picture of one's own, one of the presets, or the one from Facebook.

#include <vector>

#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowView.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace CV::Framework::Avatars {
class IAvatarService;
}
namespace CV::Framework::SharedModels::User {
class IUserModel;
}  // namespace CV::Framework::SharedModels::User
namespace Plumtide::Profile::Avatars {
class IPtdBotAvatarService;
class IPTDFbAvatarLoader;
}  // namespace Plumtide::Profile::Avatars

namespace Plumtide::Profile::Screen {

class ChangeAvatarDialogModel final : public WindowSystem::Windows::WindowModel {
 public:
  // True from the opening of the dialog until the first load of the own avatar has reported back,
  // with or without a picture. Meanwhile the view disables the select button of the custom
  // picture.
  ReactiveProperty<bool> IsLoadingAvatar{false};
};

class ChangeAvatarDialogView final : public WindowSystem::Windows::WindowView<ChangeAvatarDialogModel> {
 public:
  void UpdatePresetAvatarsPanel(int index, int count);
  void EnableFacebookHolder(bool enabled) { _facebookHolder->SetActive(enabled); }
  // Takes the load while it is still running and fills the image when it ends, so the presenter
  // has nothing to wait for. The presenter calls it only when the Facebook loader reports a
  // logged-in user.
  void SetFacebookAvatar(Task<Sprite> pending);
  void SetCustomAvatar(Sprite sprite) { _customImage->SetSprite(std::move(sprite)); }
  void SetPresetAvatar(Sprite sprite) { _presetImage->SetSprite(std::move(sprite)); }

  /// With what the chosen image shows.
  Event<Sprite> SelectButtonClicked;
  Event<> CustomAvatarButtonClicked;
  /// True for the next preset.
  Event<bool> SwapDefaultAvatarButtonClicked;

 private:
  void OnStartEvent() override;
  void OnApplyModel(ChangeAvatarDialogModel& model) override;
  void Select(const Image& image) {
    // An image without a sprite raises nothing, so pressing select before a picture has arrived
    // leaves the dialog open and the avatar unchanged.
    if (Sprite sprite = image.GetSprite()) SelectButtonClicked.Raise(sprite);
  }
  Task<> ShowFacebookAvatar(Task<Sprite> pending);

  Wired<Button> _customAvatarButton{this, "customAvatarButton"};
  Wired<Image> _customImage{this, "customImage"};
  Wired<Button> _customSelectButton{this, "customSelectButton"};
  Wired<Node> _customLoading{this, "customLoading"};
  Wired<Image> _presetImage{this, "presetImage"};
  Wired<Button> _presetSelectButton{this, "presetSelectButton"};
  Wired<Button> _previousButton{this, "previousButton"};
  Wired<Button> _nextButton{this, "nextButton"};
  Wired<Label> _counterText{this, "counterText"};
  Wired<Node> _facebookHolder{this, "facebookHolder"};
  Wired<Image> _facebookImage{this, "facebookImage"};
  Wired<Button> _facebookSelectButton{this, "facebookSelectButton"};
};

class ChangeAvatarDialogPresenter final
    : public WindowSystem::Windows::WindowController<ChangeAvatarDialogView, ChangeAvatarDialogModel> {
 public:
  WindowLayer Layer() const override { return WindowLayer::Dialog; }

  /// With the chosen picture, which stays the opener's.
  Event<Sprite> SetAvatarAction;

 private:
  void OnApplyView(ChangeAvatarDialogView& view) override;
  void OnCloseView(ChangeAvatarDialogView&) override;
  // The loaded sprites are let go when the view is destroyed rather than in OnCloseView, so the
  // list still holds them while a closed view exists.
  void OnViewDestroyed() override { _loadedAvatars.clear(); }

  // Asks for the avatar by the current user name and remembers a loaded sprite in _loadedAvatars
  // before passing it on. The callback runs even when the sprite is empty, so it has to cope with
  // that.
  void LoadOwnAvatar(Callback<void(Sprite)> onLoaded);
  void ShowPreset();
  void Swap(bool next);
  void PickCustom();
  void Select(Sprite sprite);
  void Upload(Sprite sprite);

  Inject<CV::Framework::Avatars::IAvatarService> _avatarService;
  Inject<Profile::Avatars::IPtdBotAvatarService> _botAvatarService;
  Inject<Profile::Avatars::IPTDFbAvatarLoader> _fbAvatarLoader;
  Inject<ISignalSender> _signalSender;
  Inject<CV::Framework::SharedModels::User::IUserModel> _userModel;
  // Counted from zero. Swap keeps it between 0 and the last preset, and at 0 when there are none.
  int _defaultAvatarIndex = 0;
  std::vector<Sprite> _loadedAvatars;
  Sprite _oldAvatar;
  Sprite _selectedTexture;
  bool _isSelected = false;
  // Owner of the view subscriptions and of the service callbacks. Work that should end with the
  // dialog belongs under it, as OnCloseView renews it.
  Scope _whileOpen{this};
};

}  // namespace Plumtide::Profile::Screen
