/*
 * Opens and runs the player profile, for the player's own account as for others. A friend click or
 * ShowProfilePopUp leads to the manager's Fetch, which loads the statistics, fills in names and
 * ownership, and opens the controller with a UserProfileEntity made from them. The view subscribes
 * to the entity's values, while the controller answers the view's button events and follows the
 * rename limit, the friend table and the player's name. The mappers pair window types with the
 * factory methods that build their views, and the installer binds these classes in the container.
 */
#include "profile/profilescreen/ProfileScreen.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/PtdFactory.h"
#include "framework/config/localization/LocalizationManager.h"
#include "framework/core/shared/IUserModel.h"
#include "framework/core/windows/IWindowRegistration.h"
#include "platform/container/Container.h"
#include "platform/scene/ViewTypes.h"
#include "profile/avatars/FbAvatarLoaders.h"
#include "profile/avatars/IAvatarService.h"
#include "profile/player/IPTDProfileModel.h"
#include "profile/profilescreen/ChangeAvatarDialog.h"
#include "profile/registration/CompleteProfilePopUps.h"
#include "profile/registration/RegistrationBonusManager.h"
#include "profile/settingswindow/AccountSettingsPopUp.h"
#include "social/friends/IFriendListServiceModel.h"
#include "social/friends/IPTDFriendService.h"
#include "social/friends/signals/FriendClickedSignal.h"
#include "ui/bag/IInventoryService.h"
#include "ui/bag/InventoryPopUpController.h"
#include "ui/factories/IClubItemFactory.h"

using Plumtide::Scenes::Generic::UI::Inventory::InventoryPopUpController;

namespace Plumtide::Profile::Screen {
namespace {

using CV::Framework::Friends::FriendStatus;
using CV::Framework::RegistrationBonus::CompleteProfilePopupFactory;
using CV::Framework::RegistrationBonus::FTRBState;
using CV::Framework::RegistrationBonus::PTDRegistrationBonusManager;
using CV::Framework::RegistrationBonus::RegisterCompleteProfileWindows;
namespace AccountSettingsPopUp = Scenes::Generic::Settings::PopUps::PTDAccountSettingsPopUp;

// Works on its own copy and keeps the order: {12, 0, 7, -1} becomes {12, 7}. Closing the gaps lets
// SetLastObtainedItems fill the images from the first one on.
std::vector<int> WithoutEmptyPlaces(std::vector<int> ids) {
  std::erase_if(ids, [](int id) { return id <= 0; });
  return ids;
}

// Builds two views, the profile and the account settings, from their resource paths.
// PTDProfileMapper hands these methods to the window registration, so their signature, a parent
// node in and a task of the view out, has to suit it.
class PTDProfileScreenFactory final : public Engine::Core::PtdFactory {
 public:
  DESCRIBE_BASES(PTDProfileScreenFactory, PtdFactory)

  static constexpr const char* ProfileScreenPath = "CommonUI/Profile/ProfilePopUp";

  static constexpr const char* AccountSettingsPopUpPath = "Settings/AccountSettingsPopUp";

  Task<Ref<PTDProfileScreenView>> CreateProfileScreen(Ref<Node> parent) {
    return InstantiateObject<PTDProfileScreenView>(ProfileScreenPath, std::move(parent));
  }
  Task<Ref<AccountSettingsPopUp::PTDAccountSettingsPopUpView>> CreateAccountSettingsPopUp(Ref<Node> parent) {
    return InstantiateObject<AccountSettingsPopUp::PTDAccountSettingsPopUpView>(AccountSettingsPopUpPath,
                                                                                std::move(parent));
  }
};

class ChangeAvatarDialogFactory final : public Engine::Core::PtdFactory {
 public:
  DESCRIBE_BASES(ChangeAvatarDialogFactory, PtdFactory)

  static constexpr const char* ChangeAvatarDialogPath = "CommonUI/Profile/ChangeAvatarDialog";

  Task<Ref<ChangeAvatarDialogView>> CreateChangeAvatarDialog(Ref<Node> parent) {
    return InstantiateObject<ChangeAvatarDialogView>(ChangeAvatarDialogPath, std::move(parent));
  }
};

// Pairs the avatar presenter with the method that builds its view. EditAvatar names just the
// presenter type when it opens the dialog, so the link between the two is made here.
class ChangeAvatarDialogMapper final : public Object, public IInitializable {
 public:
  DESCRIBE_BASES(ChangeAvatarDialogMapper, IInitializable)

  void Initialize() override {
    _windowRegistration->Register<ChangeAvatarDialogPresenter>(_factory.Get(),
                                                               &ChangeAvatarDialogFactory::CreateChangeAvatarDialog);
  }

 private:
  Inject<ChangeAvatarDialogFactory> _factory;
  Inject<IWindowRegistration> _windowRegistration;
};

class PTDProfileMapper final : public Object, public IInitializable {
 public:
  DESCRIBE_BASES(PTDProfileMapper, IInitializable)

  void Initialize() override {
    _windowRegistration->Register<PTDProfileScreenController>(_factory.Get(),
                                                              &PTDProfileScreenFactory::CreateProfileScreen);
    // The windows for completing a profile come with a factory of their own, so they are
    // registered through it and not through _factory.
    RegisterCompleteProfileWindows(*_windowRegistration, *_completeProfileFactory);
    // The own profile opens it in the lobby as in the clubhouse.
    _windowRegistration->Register<AccountSettingsPopUp::PTDAccountSettingsPopUpController>(
        _factory.Get(), &PTDProfileScreenFactory::CreateAccountSettingsPopUp);
  }

 private:
  Inject<PTDProfileScreenFactory> _factory;
  Inject<CompleteProfilePopupFactory> _completeProfileFactory;
  Inject<IWindowRegistration> _windowRegistration;
};

}  // namespace

// "Ann" becomes "Ann`s clubhouse", with a backtick. Fetch and the rename subscription in
// OnApplyView both build the name here, so a profile already open and one opened afresh agree.
std::string ClubHouseNameOf(const std::string& userName) { return userName + "`s clubhouse"; }

// Copies the plain statistics into values that can be observed one by one. It reads the data just
// once, so names and ownership must be filled in before the entity is made, as Fetch does.
UserProfileEntity::UserProfileEntity(const UserProfileData& data)
    : IsOwner(data.IsOwner),
      UserId(static_cast<int>(static_cast<std::uint32_t>(data.UserId))),
      UserName(data.UserName),
      Level(data.Level),
      ClubHouseName(data.ClubHouseName),
      CupName(data.CupName),
      AboutMe(data.AboutMe),
      BingosWon(data.BingosWon),
      BingosCalled(data.BingosCalled),
      LastObtainedItems(WithoutEmptyPlaces(data.LastItemsOwned)),
      ItemsOwned(data.ItemsOwned),
      EstimatedWorth(data.EstimatedWorth) {}

void PTDProfileScreenModel::SetParameters(const WindowParameters& parameters) {
  // Missing parameters, or parameters of another type, leave the entity as it was. The view's
  // OnApplyModel copes with having none, but the controller's OnApplyView dereferences it, so
  // whoever opens the profile must pass one.
  if (const auto* given = dynamic_cast<const Parameters*>(parameters.get())) UserProfileData = given->UserProfileEntity;
}

void PTDProfileScreenView::OnStartEvent() {
  ProfileView::OnStartEvent();
  _inventoryButton->Clicked.Subscribe(this, [this] { InventoryClicked.Raise(); });
  _editAvatarButton->Clicked.Subscribe(this, [this] { EditAvatarClicked.Raise(); });
  _userNameButton->Clicked.Subscribe(this, [this] { UserNameButtonEvent.Raise(); });
  _clubHouseNameButton->Clicked.Subscribe(this, [this] { ClubHouseNameButtonEvent.Raise(); });
  _aboutMeTextButton->Clicked.Subscribe(this, [this] { AboutMeTextButtonEvent.Raise(); });
  _accountSettingsButton->Clicked.Subscribe(this, [this] { AccountSettingsClicked.Raise(); });
  _inviteButton->Clicked.Subscribe(this, [this] { OnInviteButton(); });
  _visitButton->Clicked.Subscribe(this, [this] { VisitClicked.Raise(); });
  _completeProfileButton->Clicked.Subscribe(this, [this] { CompleteProfileClicked.Raise(); });
}

// One button serves two actions, picked by the friendship at the moment of the press: NonFriend
// and Declined invite, Confirmed removes. In other states, such as AwaitsConfirm, a press raises
// nothing.
void PTDProfileScreenView::OnInviteButton() {
  const FriendStatus status = *Model->FriendStatus;
  if (status == FriendStatus::NonFriend || status == FriendStatus::Declined) return InviteUserClicked.Raise();
  if (status == FriendStatus::Confirmed) RemoveUserClicked.Raise();
}

// Uses the same status groups as OnInviteButton, so the mark on show matches what a press does.
// Change the two together. Visiting is offered for confirmed friends alone.
void PTDProfileScreenView::ShowFriendshipOptions(FriendStatus status) {
  _addFriendMark->SetActive(status == FriendStatus::NonFriend || status == FriendStatus::Declined);
  _removeFriendMark->SetActive(status == FriendStatus::Confirmed);
  _visitButton->SetActive(status == FriendStatus::Confirmed);
  _pendingFriendMark->SetActive(status == FriendStatus::AwaitsConfirm ||
                                status == FriendStatus::AwaitsConfirmSecondTime);
}

void PTDProfileScreenView::OnApplyModel(PTDProfileScreenModel& model) {
  // Without an entity there is nothing to show, and the lines below dereference it.
  if (!model.UserProfileData) return;
  UserProfileEntity& entity = *model.UserProfileData;
  const bool isOwner = *entity.IsOwner;
  _isOwner = isOwner;
  // Ownership is read once here and not subscribed to, so the panels keep this layout until a
  // model is applied again.
  _userPanel->SetActive(isOwner);
  _friendPanel->SetActive(!isOwner);
  _editAvatarButton->SetActive(isOwner);
  // Another player's names are theirs.
  _clubHouseNameButton->SetActive(isOwner);
  _aboutMeTextButton->SetActive(isOwner);

  // Each shows the current value at once, and every change after it.
  const auto show = [this](auto setter) { return [this, setter](const auto& value) { (this->*setter)(value); }; };
  entity.UserId.Subscribe(this, show(&PTDProfileScreenView::SetUserId));
  entity.UserName.Subscribe(this, show(&PTDProfileScreenView::SetUserName));
  entity.Level.Subscribe(this, show(&PTDProfileScreenView::SetLevel));
  entity.BingosWon.Subscribe(this, show(&PTDProfileScreenView::SetBingosWon));
  entity.BingosCalled.Subscribe(this, show(&PTDProfileScreenView::SetBingosCalled));
  entity.ItemsOwned.Subscribe(this, show(&PTDProfileScreenView::SetItemsOwned));
  entity.ClubHouseName.Subscribe(this, show(&PTDProfileScreenView::SetClubHouseName));
  entity.CupName.Subscribe(this, show(&PTDProfileScreenView::SetCupName));
  entity.AboutMe.Subscribe(this, show(&PTDProfileScreenView::SetAboutMe));
  entity.EstimatedWorth.Subscribe(this, show(&PTDProfileScreenView::SetEstimateWorth));
  // Written out instead of using show, as the handler names its parameter type itself; the effect
  // is the same as for the values above.
  entity.LastObtainedItems.Subscribe(this, [this](const std::vector<int>& ids) { SetLastObtainedItems(ids); });
  model.FriendStatus.Subscribe(this, [this](FriendStatus status) { ShowFriendshipOptions(status); });

  // While the registration bonus can be had, the own profile invites to it in place of the about-me text.
  const auto showSections = [this, isOwner](FTRBState state) {
    // The owner is invited in any state but Unavailable and Completed. For another player's
    // profile this is false whatever the state, so their about-me text stays visible.
    const bool invites = isOwner && state != FTRBState::Unavailable && state != FTRBState::Completed;
    _aboutMeSection->SetActive(!invites);
    _completeProfileSection->SetActive(invites);
  };
  // The bonus manager may be absent. The sections are then set once as for Unavailable, so exactly
  // one of them is still active, here the about-me text.
  if (_registrationBonusManager) {
    _registrationBonusManager->State().Subscribe(this, showSections);
  } else {
    showSections(FTRBState::Unavailable);
  }
}

void PTDProfileScreenView::SetLastObtainedItems(const std::vector<int>& itemIds) {
  const std::vector<Ref<Image>>& images = *_lastObtainedItemImages;
  // Runs to the shorter of the two lists: 3 ids and 5 images set the first 3 and leave the other 2
  // as they are, while further ids beyond the images are ignored.
  for (std::size_t index = 0; index < std::min(itemIds.size(), images.size()); ++index) {
    const auto item = _inventoryService->GetItemById(itemIds[index]);
    // An id the inventory doesn't know is skipped without moving the others up, so its image keeps
    // what it had.
    if (!item || !_clubItemFactory) continue;
    // The sprite may arrive after the loop has moved on, so the callback holds its own handle to
    // the image and checks both before use.
    _clubItemFactory->GetSprite(item, {this, [image = images[index]](Sprite sprite) {
                                         if (image && sprite) image->SetSprite(std::move(sprite));
                                       }});
  }
}

// Connects the view's events to services and dialogs, all under _subscriptions. What applies to
// the owner and what applies to another player is split further down by IsOwner.
void PTDProfileScreenController::OnApplyView(PTDProfileScreenView& view) {
  view.CloseButtonEvent.Subscribe(_subscriptions, [this] { Close(); });
  view.InventoryClicked.Subscribe(_subscriptions, [this] { WindowManager->Open<InventoryPopUpController>(); });
  const auto& entity = *Model->UserProfileData;
  view.EditAvatarClicked.Subscribe(_subscriptions, [this] { EditAvatar(); });
  // Renaming goes through the rename manager, unlike the clubhouse name and the about-me text,
  // which EditLocally handles.
  view.UserNameButtonEvent.Subscribe(_subscriptions, [this] { _renameManager->OpenUserRenameDialog(); });
  // The entity is looked up again on each press, so the dialog starts from the clubhouse name it
  // holds then, including one changed by a rename.
  view.ClubHouseNameButtonEvent.Subscribe(_subscriptions, [this] {
    EditLocally("Edit ClubHouse Name", *Model->UserProfileData->ClubHouseName, &PTDProfileScreenView::SetClubHouseName);
  });
  view.AboutMeTextButtonEvent.Subscribe(_subscriptions, [this] {
    EditLocally("Edit About Me", *Model->UserProfileData->AboutMe, &PTDProfileScreenView::SetAboutMe);
  });
  view.AccountSettingsClicked.Subscribe(_subscriptions, [this] {
    WindowManager->Open<AccountSettingsPopUp::PTDAccountSettingsPopUpController>(nullptr, true);
  });
  view.CompleteProfileClicked.Subscribe(_subscriptions, [this] {
    if (_registrationBonusManager) _registrationBonusManager->ShowRegistrationBonusPopup();
  });
  view.InviteUserClicked.Subscribe(_subscriptions, [this] {
    _friendListService->AddFriend(Model->FriendName());
    // Set without waiting for an answer from the service. The view then swaps the add mark for the
    // pending mark, and OnInviteButton ignores further presses while this status lasts.
    Model->FriendStatus = FriendStatus::AwaitsConfirm;
  });
  view.RemoveUserClicked.Subscribe(_subscriptions, [this] {
    _friendListService->RemoveFriend(Model->FriendId());
    Model->FriendStatus = FriendStatus::AwaitsConfirm;
  });
  view.VisitClicked.Subscribe(_subscriptions, [this] { _friendService->VisitFriend(Model->FriendId()); });
  FollowRenameInfo(view);
  if (*entity.IsOwner) {
    // A rename made meanwhile renames the clubhouse too, as the profile would show it when opened afresh.
    _playerModel->UserName().Subscribe(_subscriptions, [this, &view](const std::string& name) {
      // The user name goes straight to the view, while the clubhouse name is written to the entity
      // and reaches the view through its subscription there.
      view.SetUserName(name);
      Model->UserProfileData->ClubHouseName = ClubHouseNameOf(name);
    });
  } else {
    // Friendship is followed for other players only; the owner's profile has its friend panel
    // switched off.
    FollowFriendship();
    // FollowRenameInfo keeps updating the hint's text and whether the button can be pressed, but
    // doesn't activate either, so both stay hidden on another player's profile.
    view.UserNameHintText().GetNode().SetActive(false);
    view.UserNameButton().SetActive(false);
  }
  // The picture is asked for by user name and comes through a callback, so the view is checked
  // when it arrives. An empty sprite leaves the avatar on show untouched.
  AvatarService->QueueLoadAvatar({.UserName = *entity.UserName, .OnLoaded = {_subscriptions, [this](Sprite sprite) {
                                                                               if (View && sprite)
                                                                                 View->SetAvatar(std::move(sprite));
                                                                             }}});
}

void PTDProfileScreenController::FollowFriendship() {
  const auto& friends = _friendModel->Friends();
  // Find gives null for an unknown id, and the entry it points to may be empty as well. Either way
  // the player counts as NonFriend.
  const auto* known = friends.Find(Model->FriendId());
  Model->FriendStatus = known != nullptr && *known ? (*known)->FriendStatus : FriendStatus::NonFriend;
  using Change = CV::Framework::FriendList::UserTable::Change;
  using Replacement = CV::Framework::FriendList::UserTable::Replacement;
  // The table reports changes for all friends, so each handler first compares the key with the
  // player on show. Together the three handlers keep the status current after the first lookup
  // above.
  friends.Added.Subscribe(_subscriptions, [this](const Change& added) {
    if (added.Key == Model->FriendId() && added.Value) Model->FriendStatus = added.Value->FriendStatus;
  });
  friends.Replaced.Subscribe(_subscriptions, [this](const Replacement& replaced) {
    // An empty new value is ignored and the status stays as it was; only a removal resets it to
    // NonFriend.
    if (replaced.Key == Model->FriendId() && replaced.NewValue) Model->FriendStatus = replaced.NewValue->FriendStatus;
  });
  // The removed entry still bears its old status, which no longer holds.
  friends.Removed.Subscribe(_subscriptions, [this](const Change& removed) {
    if (removed.Key == Model->FriendId()) Model->FriendStatus = FriendStatus::NonFriend;
  });
}

// Turns the rename limit into a hint and a usable or disabled button. Each branch sets both,
// because the info can change while the profile is open and an earlier branch may have left the
// button disabled.
void PTDProfileScreenController::FollowRenameInfo(PTDProfileScreenView& view) {
  _renameModel->RenameInfo().Subscribe(_subscriptions, [&view](const std::optional<RenameInfo>& info) {
    Label& hint = view.UserNameHintText();
    // No info is treated as no limit, so the button can be used until a limit is known.
    if (!info || !info->ShouldApplyLimit) {
      hint.SetTextKey(ProfileUsernameHintUnlimited);
      view.UserNameButton().SetInteractable(true);
    } else if (info->RemainingRenameCount < 1) {
      hint.SetTextKey(ProfileUsernameHintLimited);
      view.UserNameButton().SetInteractable(false);
    } else {
      // With 2 renames left the hint reads "2" followed by the localized text for that count,
      // which LocalizeCount picks by the number.
      hint.SetText(fmt::format("{} {}", info->RemainingRenameCount,
                               LocalizeCount(ProfileUsernameHintAmount, info->RemainingRenameCount)));
      view.UserNameButton().SetInteractable(true);
    }
  });
}

// Opens the edit dialog filled with the given text and passes what is sent to the setter in show.
// Only the view is changed: neither the entity nor a service is told of the new text.
void PTDProfileScreenController::EditLocally(const char* title, const std::string& text,
                                             void (PTDProfileScreenView::*show)(const std::string&)) {
  auto parameters = std::make_shared<EditFieldDialogModel::Parameters>();
  parameters->Title = title;
  parameters->EditText = text;
  WindowManager->Open<EditFieldDialogPresenter>(parameters)
      ->SendAction.Subscribe(_subscriptions, [this, show](const std::string& sent) {
        // The view may be gone when the dialog answers, so it is checked before the member
        // function pointer is called on it.
        if (View) ((*View).*show)(sent);
      });
}

void PTDProfileScreenController::EditAvatar() {
  const auto dialog = WindowManager->Open<ChangeAvatarDialogPresenter>(nullptr, false);
  // The dialog reports once, as its choice closes it.
  dialog->SetAvatarAction.Subscribe(_subscriptions, [this](Sprite sprite) {
    // Shows the very sprite that was chosen, so the profile needs no reload. The dialog does the
    // uploading itself.
    if (View) View->SetAvatar(std::move(sprite));
  });
}

void PTDProfileScreenManager::Initialize() {
  // Clicks on a friend are taken to mean another player, so ownership is passed as false without
  // comparing ids.
  _signalSubscriber->Subscribe(_listening, [this](const Services::Friends::FriendClickedSignal& signal) {
    Fetch(signal.UserId, signal.Username, false);
  });
}

void PTDProfileScreenManager::ShowProfilePopUp() { Fetch(*_userModel->UserId(), *_userModel->UserName(), true); }

// Common path for the own profile and for others. The name and ownership come from the caller and
// are carried in the callback until the statistics arrive; the window opens only then.
void PTDProfileScreenManager::Fetch(std::int64_t userId, std::string userName, bool isOwner) {
  _profileService->GetUserStatistics(
      userId, {_listening, [this, userName = std::move(userName), isOwner](std::optional<UserProfileData> data) {
                 // No statistics means no window; the request ends here without a message.
                 if (!data) return;
                 // Checked when the answer arrives, not when the request is made. If two quick
                 // clicks send two requests, the second answer finds the profile already active
                 // and is dropped.
                 if (dynamic_cast<PTDProfileScreenController*>(WindowManager->GetActiveWindow().Get())) return;
                 // The names and ownership overwrite whatever the statistics held. This has to
                 // happen before the entity below copies the data.
                 data->ClubHouseName = ClubHouseNameOf(userName);
                 data->UserName = userName;
                 data->IsOwner = isOwner;
                 WindowManager->Open<PTDProfileScreenController>(
                     std::make_shared<PTDProfileScreenModel::Parameters>(std::make_shared<UserProfileEntity>(*data)));
               }});
}

// Binds the factories along with the mappers that inject them. CompleteProfilePopupFactory belongs
// to the set too, as PTDProfileMapper needs it for its registration.
void PTDProfileScreenInstaller::InstallBindings(Container& container) {
  container.Bind<PTDProfileScreenManager>().NonLazy();
  container.Bind<PTDProfileScreenFactory>().NonLazy();
  container.Bind<PTDProfileMapper>().NonLazy();
  InstallRename(container);
  container.Bind<ChangeAvatarDialogFactory>().NonLazy();
  container.Bind<ChangeAvatarDialogMapper>().NonLazy();
  container.Bind<CompleteProfilePopupFactory>().NonLazy();
  container.Bind<PTDRegistrationBonusManager>().NonLazy();
  // The lobby opens the profile too, so both scenes bind what its dialogs need.
  container.Bind<Profile::Avatars::PTDFbAvatarLoader>().NonLazy();
}

// Lists the view types the two factories above instantiate, together with the edit field dialog
// used by EditLocally. The views for completing a profile and the other profile pop-ups are
// registered by their own functions, called here so that one call covers them all.
void RegisterProfileScreenViews() {
  ViewTypes::Register<PTDProfileScreenView, ChangeAvatarDialogView, EditFieldDialogView,
                      AccountSettingsPopUp::PTDAccountSettingsPopUpView>();
  CV::Framework::RegistrationBonus::RegisterCompleteProfileViews();
  CV::Framework::Profile::RegisterProfilePopUpViews();
}

}  // namespace Plumtide::Profile::Screen
