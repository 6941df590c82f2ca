/*
 * Fills and runs the two profile windows and registers them with the window system. The default
 * pop-up copies the name, id and balance once and reloads only the avatar, while the mini profile
 * mirrors the user model into its own model, which its view follows. Subscriptions hang on a scope
 * that is renewed on closing or opening, so none outlives its window or doubles. A mapper must
 * have registered a window before the manager can open it.
 */
#include "profile/profilepopups/ProfilePopUps.h"

#include "framework/core/shared/IUserModel.h"
#include "net/rest/WebAuthInfo.h"
#include "platform/container/Container.h"
#include "platform/scene/ViewTypes.h"
#include "profile/avatars/AvatarSignals.h"
#include "profile/avatars/IAvatarService.h"
#include "profile/player/AccountInfo.h"

namespace CV::Framework::Profile {
namespace {

using Avatars::ImageEncodingFormat;
using Avatars::TextureUploadParameters;
using Avatars::TypeToProcess;

// A new picture replaces the avatar in all its variants.
constexpr TextureUploadParameters EveryVariantAsJpg{.TypesToProcess = TypeToProcess::All,
                                                    .ImageEncodingFormat = ImageEncodingFormat::JPG};

}  // namespace

void DefaultProfilePopUpController::OnApplyView(DefaultProfilePopUpView& view) {
  SignalSubscriber->Subscribe<Avatars::UploadAvatarResultSignal>(_whileOpen, [this](const auto& result) {
    // A failed upload leaves the current picture in place.
    if (result.Success) LoadAvatar();
  });
  view.CloseButtonEvent.Subscribe(_whileOpen, [this] { Close(); });
  view.BalanceButtonEvent.Subscribe(_whileOpen, [this] { SignalSender->SendEmpty<BalanceClickSignal>(); });
  view.AvatarButtonEvent.Subscribe(_whileOpen, [this] { PickAvatar(); });
  LoadAvatar();
  // Once: they stay as they were while the pop-up is open.
  view.SetUserName(*UserModel->UserName());
  view.SetUserId(*UserModel->UserId());
  view.SetCurrencyAmount(*UserModel->Balance());
}

void DefaultProfilePopUpController::LoadAvatar() {
  // Loading is queued, so the sprite can arrive when the view has gone, hence the check of `View`.
  // An empty sprite leaves the template's picture or the previous one.
  AvatarService->QueueLoadAvatar({.UserName = *UserModel->UserName(), .OnLoaded = {_whileOpen, [this](Sprite sprite) {
                                                                                     if (View && sprite)
                                                                                       View->SetAvatar(sprite);
                                                                                   }}});
}

// Without texts for a permission dialog, a permission that is denied for good shows nothing.
void DefaultProfilePopUpController::PickAvatar() {
  // The result comes back as `UploadAvatarResultSignal`, which `OnApplyView` listens for.
  AvatarService->UploadFromGallery("PickAvatar", {}, EveryVariantAsJpg);
  SignalSender->SendEmpty<AvatarClickSignal>();
}

void MiniProfileView::OnApplyModel(MiniProfileModel& model) {
  // Ids below 1 show nothing: 0 is the model's start value, and -1 is the user model's before a
  // login. An id of 42 shows as "42", without the pop-up's "ID" prefix.
  model.UserId.Subscribe(this, [this](std::int64_t id) { _userIdText->SetText(id < 1 ? "" : std::to_string(id)); });
  model.Username.Subscribe(this, [this](const std::string& name) { _userNameText->SetText(name); });
  model.Email.Subscribe(this, [this](const std::string& email) { _emailText->SetText(email); });
}

void MiniProfileController::OnOpen() {
  // Drops the subscriptions of an earlier opening, or each reopening would add another set.
  _mirroring.Renew();
  // The path runs from the user model through this window's model to the labels; the view never
  // sees the user model.
  _userModel->UserId().Subscribe(_mirroring, [this](int id) { Model->UserId = id; });
  _userModel->UserName().Subscribe(_mirroring, [this](const std::string& name) { Model->Username = name; });
  _userModel->Email().Subscribe(_mirroring, [this](const std::string& email) { Model->Email = email; });
}

void ProfileMapper::Initialize() {
  _windowRegistration->Register<DefaultProfilePopUpController>(_factory.Get(), &ProfileFactory::CreateProfile);
  _windowRegistration->Register<MiniProfileController>(_factory.Get(), &ProfileFactory::CreateMiniProfile);
}

// Leaves out the mini profile, so that window has no factory method registered here.
void PtdProfileMapper::Initialize() {
  _windowRegistration->Register<DefaultProfilePopUpController>(_factory.Get(), &ProfileFactory::CreateProfile);
}

void ProfileManager::ShowProfilePopUp() { WindowManager->Open<DefaultProfilePopUpController>(); }

// Binds no factory or mapper; those come separately, as in `InstallClubhouseProfilePopUp`.
void ProfileInstaller::InstallBindings(Container& container) {
  container.Bind<ProfileManager>().NonLazy();
  container.Bind<AccountInfoService>();
  container.Bind<AccountInfo>();
}

void InstallClubhouseProfilePopUp(Container& container) {
  container.Bind<ProfileFactory>().NonLazy();
  // Nothing asks for the mapper by type, so it must be created without a request for its
  // `Initialize` to register the window.
  container.Bind<PtdProfileMapper>().NonLazy();
}

// Covers both views, whichever mapper is in use.
void RegisterProfilePopUpViews() { ViewTypes::Register<DefaultProfilePopUpView, MiniProfileView>(); }

}  // namespace CV::Framework::Profile
