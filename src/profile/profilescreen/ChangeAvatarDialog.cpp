/*
 * Drives the avatar dialog: the view turns button presses into events, and the presenter answers
 * them by loading, swapping, uploading or choosing pictures. A choice passes from the image on
 * show through SelectButtonClicked to the presenter's Select, which reports it, uploads it and
 * closes the dialog. A gallery picture is uploaded before it is chosen, which is why closing
 * without a choice uploads the earlier avatar again. The presenter's subscriptions and load
 * callbacks are tied to _whileOpen, which is renewed on close.
 */
#include "profile/profilescreen/ChangeAvatarDialog.h"

#include <algorithm>

#include "framework/config/localization/LocalizationManager.h"
#include "framework/core/shared/IUserModel.h"
#include "framework/core/signals/SignalBus.h"
#include "profile/avatars/FbAvatarLoaders.h"
#include "profile/avatars/IAvatarService.h"
#include "profile/avatars/IPtdBotAvatarService.h"
#include "profile/profilepopups/ProfilePopUps.h"

namespace Plumtide::Profile::Screen {
namespace {

using namespace CV::Framework::Avatars;

// Shared by the gallery upload and by Upload, so a picture is processed and encoded the same way
// whichever path it takes.
constexpr TextureUploadParameters SquareJpg{.TypesToProcess = TypeToProcess::Square,
                                            .ImageEncodingFormat = ImageEncodingFormat::JPG};

}  // namespace

void ChangeAvatarDialogView::OnStartEvent() {
  _customAvatarButton->Clicked.Subscribe(this, [this] { CustomAvatarButtonClicked.Raise(); });
  // The image is read at the moment of the press, so what gets chosen is whatever it shows then,
  // not what it showed at start.
  _customSelectButton->Clicked.Subscribe(this, [this] { Select(*_customImage); });
  _presetSelectButton->Clicked.Subscribe(this, [this] { Select(*_presetImage); });
  _facebookSelectButton->Clicked.Subscribe(this, [this] { Select(*_facebookImage); });
  _previousButton->Clicked.Subscribe(this, [this] { SwapDefaultAvatarButtonClicked.Raise(false); });
  _nextButton->Clicked.Subscribe(this, [this] { SwapDefaultAvatarButtonClicked.Raise(true); });
}

void ChangeAvatarDialogView::OnApplyModel(ChangeAvatarDialogModel& model) {
  model.IsLoadingAvatar.Subscribe(this, [this](bool loading) {
    _customSelectButton->SetInteractable(!loading);
    _customLoading->SetActive(loading);
  });
}

// The index counts from zero and the text from one: index 0 of 5 gives the text 1 and 5, hides the
// previous button and shows the next one. With a count of 0 both buttons are hidden, as 0 < -1 is
// false.
void ChangeAvatarDialogView::UpdatePresetAvatarsPanel(int index, int count) {
  _counterText->SetText(
      CV::Framework::Localization::Core::Localize("profile_avatar_counter", {{"0", index + 1}, {"1", count}}));
  _previousButton->SetActive(index > 0);
  _nextButton->SetActive(index < count - 1);
}

void ChangeAvatarDialogView::SetFacebookAvatar(Task<Sprite> pending) { ShowFacebookAvatar(std::move(pending)); }

// The task is taken by value because the coroutine suspends, and a reference to the caller's
// argument could dangle by then. An empty result leaves the image as it was.
Task<> ChangeAvatarDialogView::ShowFacebookAvatar(Task<Sprite> pending) {
  const Scope alive(this);
  Sprite sprite = co_await std::move(pending);
  if (sprite) _facebookImage->SetSprite(std::move(sprite));
}

void ChangeAvatarDialogPresenter::OnApplyView(ChangeAvatarDialogView& view) {
  view.SelectButtonClicked.Subscribe(_whileOpen, [this](Sprite sprite) { Select(std::move(sprite)); });
  view.CustomAvatarButtonClicked.Subscribe(_whileOpen, [this] { PickCustom(); });
  view.SwapDefaultAvatarButtonClicked.Subscribe(_whileOpen, [this](bool next) { Swap(next); });

  // Must come before the load is queued: were the callback to run within that call, setting the
  // flag afterwards would leave the select button disabled.
  Model->IsLoadingAvatar = true;
  LoadOwnAvatar({_whileOpen, [this](Sprite sprite) {
                   // Kept for OnCloseView to put back. If the load yields nothing this stays
                   // empty, and closing then uploads nothing.
                   _oldAvatar = sprite;
                   if (View) View->SetCustomAvatar(sprite);
                   Model->IsLoadingAvatar = false;
                 }});
  view.UpdatePresetAvatarsPanel(_defaultAvatarIndex, _botAvatarService->DefaultAvatarsCount());
  const bool facebook = _fbAvatarLoader->IsInitedAndLoggedIn();
  view.EnableFacebookHolder(facebook);
  if (facebook) view.SetFacebookAvatar(_fbAvatarLoader->LoadAvatar());
  ShowPreset();
}

void ChangeAvatarDialogPresenter::LoadOwnAvatar(Callback<void(Sprite)> onLoaded) {
  _avatarService->QueueLoadAvatar(
      {.UserName = *_userModel->UserName(), .OnLoaded = {_whileOpen, [this, onLoaded](Sprite sprite) {
                                                           if (sprite) _loadedAvatars.push_back(sprite);
                                                           onLoaded(std::move(sprite));
                                                         }}});
}

void ChangeAvatarDialogPresenter::ShowPreset() {
  _botAvatarService->GetDefaultAvatar(_defaultAvatarIndex, {_whileOpen, [this](Sprite sprite) {
                                                              if (View) View->SetPresetAvatar(std::move(sprite));
                                                            }});
}

void ChangeAvatarDialogPresenter::Swap(bool next) {
  const int count = _botAvatarService->DefaultAvatarsCount();
  // Stops at both ends instead of wrapping: with 5 presets, next from index 4 gives 5, clamped
  // back to 4. The inner max keeps the upper bound at 0 when there are no presets, since
  // std::clamp needs a lower bound no greater than the upper.
  _defaultAvatarIndex = std::clamp(_defaultAvatarIndex + (next ? 1 : -1), 0, std::max(count - 1, 0));
  if (View) View->UpdatePresetAvatarsPanel(_defaultAvatarIndex, count);
  ShowPreset();
}

void ChangeAvatarDialogPresenter::PickCustom() {
  // Success brings no picture with it, so the own avatar is loaded again to show the new one.
  // _oldAvatar is left alone here, so it still holds the picture from before the upload.
  const UploadConfig config{.OnSuccess = {_whileOpen, [this] {
                                            LoadOwnAvatar({_whileOpen, [this](Sprite sprite) {
                                                             if (View) View->SetCustomAvatar(std::move(sprite));
                                                           }});
                                          }}};
  _avatarService->UploadFromGallery("PickAvatar", config, SquareJpg);
  _signalSender->SendEmpty<CV::Framework::Profile::AvatarClickSignal>();
}

void ChangeAvatarDialogPresenter::Select(Sprite sprite) {
  // Set before Close, because OnCloseView reads it to decide whether the old avatar must be
  // uploaded again.
  _isSelected = true;
  _selectedTexture = sprite;
  SetAvatarAction.Raise(sprite);
  Upload(std::move(sprite));
  Close();
}

void ChangeAvatarDialogPresenter::OnCloseView(ChangeAvatarDialogView&) {
  // Undoes a picture that was uploaded while the dialog was open, but not chosen.
  if (!_isSelected && _oldAvatar) Upload(_oldAvatar);
  _whileOpen.Renew();
}

void ChangeAvatarDialogPresenter::Upload(Sprite sprite) {
  _avatarService->UploadAvatar({.Avatar = std::move(sprite)}, SquareJpg);
}

}  // namespace Plumtide::Profile::Screen
