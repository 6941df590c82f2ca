/*
 * Puts one player's profile into a pop-up window and declares the manager that opens it. The
 * statistics travel in a UserProfileEntity, which Parameters carries to the window's model as a
 * shared pointer, so the caller and the model can hold the same object. The view turns values into
 * label texts and offers argument-free events, while the controller has the rename and friend
 * services injected. Subscriptions belong to Scope members: the controller renews its own when the
 * view closes, the manager when it is disposed.
 */
#pragma once

// One player's profile: the avatar, the name, the level and what the clubhouse holds.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowView.h"
#include "framework/profilemanager/IProfileManager.h"
#include "platform/container/Lifecycle.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "profile/player/IProfileService.h"
#include "profile/profilepopups/ProfilePopUps.h"
#include "profile/profilescreen/Rename.h"
#include "social/friends/domain/User.h"

namespace CV::Framework::Avatars {
class IAvatarService;
}
namespace CV::Framework::SharedModels::User {
// The injected services are declared rather than included, since the members below name them only
// as template arguments. A source file that calls them has to include their headers.
class IUserModel;
}  // namespace CV::Framework::SharedModels::User
namespace Plumtide::Profile {
class IPTDProfileModel;
}
namespace Plumtide::Services::Inventory {
class IInventoryService;
}
namespace Plumtide::Scenes::Generic::Factories {
class IClubItemFactory;
}
namespace CV::Framework::Friends {
class IFriendListService;
}
namespace CV::Framework::FriendList {
class IFriendListServiceModel;
}
namespace Plumtide::Services::Friends {
class IPTDFriendService;
}
namespace CV::Framework::RegistrationBonus {
class IPTDRegistrationBonusManager;
}

namespace Plumtide::Profile::Screen {

using Plumtide::Profile::UserProfileData;

/// What a player's clubhouse is called after them.
std::string ClubHouseNameOf(const std::string& userName);

/// The screen's own copy of the statistics.
class UserProfileEntity {
 public:
  // Explicit, so that a UserProfileData is not turned into an entity unnoticed where one is
  // expected.
  explicit UserProfileEntity(const UserProfileData& data);

  // Every value is a reactive property of its own, so a follower can watch one of them without the
  // whole entity being replaced.
  ReactiveProperty<bool> IsOwner;
  ReactiveProperty<int> UserId;
  ReactiveProperty<std::string> UserName;
  ReactiveProperty<int> Level;
  ReactiveProperty<std::string> ClubHouseName;
  ReactiveProperty<std::string> CupName;
  ReactiveProperty<std::string> AboutMe;
  ReactiveProperty<int> BingosWon;
  ReactiveProperty<int> BingosCalled;
  /// Without the empty places.
  ReactiveProperty<std::vector<int>> LastObtainedItems;
  ReactiveProperty<int> ItemsOwned;
  // Sixty-four bits wide, unlike the int counts above, so a worth beyond 2,147,483,647 still fits.
  ReactiveProperty<std::int64_t> EstimatedWorth;
};

// The window's data. The entity pointer may be null, and the two friend accessors then answer with
// neutral values instead of following it.
class PTDProfileScreenModel final : public WindowSystem::Windows::WindowModel {
 public:
  struct Parameters final : IWindowParameters {
    explicit Parameters(std::shared_ptr<UserProfileEntity> entity) : UserProfileEntity(std::move(entity)) {}
    // The member has the same name as its type, so the type is written with Screen:: to reach the
    // class.
    std::shared_ptr<Screen::UserProfileEntity> UserProfileEntity;
  };

  void SetParameters(const WindowParameters& parameters) override;

  // Null until an entity is set. Within this class the name means this member and hides the
  // UserProfileData type that the using-declaration above brings in.
  std::shared_ptr<UserProfileEntity> UserProfileData;
  // Starts as NonFriend, so before another status is set the player counts as a stranger.
  ReactiveProperty<CV::Framework::Friends::FriendStatus> FriendStatus{CV::Framework::Friends::FriendStatus::NonFriend};
  // The arrow goes through the shared pointer and the star then reads the reactive property's
  // value. Without an entity the answer is 0.
  int FriendId() const { return UserProfileData ? *UserProfileData->UserId : 0; }
  // Returns a copy, so the caller's name stays as it was when the entity later changes; it is
  // empty without an entity.
  std::string FriendName() const { return UserProfileData ? *UserProfileData->UserName : ""; }
};

// Writes values into the wired widgets and offers events in return. The setters use the widgets
// directly, so they are for a view whose widgets are already in place.
class PTDProfileScreenView final : public CV::Framework::Profile::ProfileView<PTDProfileScreenModel> {
 public:
  // The dollar sign is plain text and {0} is where the number goes, so a worth of 1500 is shown as
  // $1500, without separators between the thousands.
  static constexpr const char* EstimatedWorthTemplate = "${0}";

  void SetLevel(int level) { _levelText->SetText(std::to_string(level)); }
  void SetCupName(const std::string& name) { _cupNameText->SetText(name); }
  void SetBingosWon(int count) { _bingosWonText->SetText(std::to_string(count)); }
  void SetBingosCalled(int count) { _bingosCalledText->SetText(std::to_string(count)); }
  void SetItemsOwned(int count) { _itemsOwnedText->SetText(std::to_string(count)); }
  void SetEstimateWorth(std::int64_t worth) {
    _estimatedWorthText->SetText(fmt::format(EstimatedWorthTemplate, worth));
  }
  // Hands out the widget itself, for callers that need more than a text setter. The const covers
  // only this view's wrapper: the button can still be changed through the reference.
  Button& EditAvatarButton() const { return *_editAvatarButton; }
  Button& UserNameButton() const { return *_userNameButton; }
  Label& UserNameHintText() const { return *_userNameHintText; }
  void SetClubHouseName(const std::string& name) { _clubHouseNameText->SetText(name); }
  /// An empty text of one's own invites the player to write one.
  void SetAboutMe(const std::string& text) {
    // Reads _isOwner, which therefore has to be set before the text is. Another player's empty
    // text goes on to the line below and simply clears the label.
    if (text.empty() && _isOwner) return _aboutMeText->SetTextKey("profile_aboutme_empty");
    _aboutMeText->SetText(text);
  }

  // The events carry no arguments, so a handler takes what it needs from elsewhere, such as
  // FriendId and FriendName of the model.
  Event<> InventoryClicked;
  Event<> EditAvatarClicked;
  Event<> UserNameButtonEvent;
  Event<> ClubHouseNameButtonEvent;
  Event<> AboutMeTextButtonEvent;
  Event<> AccountSettingsClicked;
  Event<> InviteUserClicked;
  Event<> RemoveUserClicked;
  Event<> VisitClicked;
  Event<> CompleteProfileClicked;

 private:
  void OnStartEvent() override;
  void OnApplyModel(PTDProfileScreenModel& model) override;
  void SetLastObtainedItems(const std::vector<int>& itemIds);
  void ShowFriendshipOptions(CV::Framework::Friends::FriendStatus status);
  void OnInviteButton();

  // The strings repeat the member names without the underscore. They are plain text, so renaming a
  // member leaves its string as it was.
  Wired<Node> _userPanel{this, "userPanel"};
  Wired<Node> _friendPanel{this, "friendPanel"};
  Wired<Button> _inventoryButton{this, "inventoryButton"};
  Wired<Button> _editAvatarButton{this, "editAvatarButton"};
  Wired<Button> _userNameButton{this, "userNameButton"};
  Wired<Label> _userNameHintText{this, "userNameHintText"};
  Wired<Button> _clubHouseNameButton{this, "clubHouseNameButton"};
  Wired<Button> _aboutMeTextButton{this, "aboutMeTextButton"};
  Wired<Label> _levelText{this, "levelText"};
  Wired<Label> _clubHouseNameText{this, "clubHouseNameText"};
  Wired<Label> _cupNameText{this, "cupNameText"};
  Wired<Label> _aboutMeText{this, "aboutMeText"};
  Wired<Label> _bingosWonText{this, "bingosWonText"};
  Wired<Label> _bingosCalledText{this, "bingosCalledText"};
  Wired<Label> _itemsOwnedText{this, "itemsOwnedText"};
  Wired<Label> _estimatedWorthText{this, "estimatedWorthText"};
  // Several pictures under one name, where the members around it wire one widget each.
  WiredList<Image> _lastObtainedItemImages{this, "lastObtainedItemImages", {}};
  Wired<Button> _accountSettingsButton{this, "accountSettingsButton"};
  Wired<Button> _inviteButton{this, "inviteButton"};
  Wired<Node> _addFriendMark{this, "addFriendMark"};
  Wired<Node> _pendingFriendMark{this, "pendingFriendMark"};
  Wired<Node> _removeFriendMark{this, "removeFriendMark"};
  Wired<Button> _visitButton{this, "visitButton"};
  Wired<Node> _aboutMeSection{this, "aboutMeSection"};
  Wired<Node> _completeProfileSection{this, "completeProfileSection"};
  Wired<Button> _completeProfileButton{this, "completeProfileButton"};

  Inject<Services::Inventory::IInventoryService> _inventoryService;
  // Optional, as is the bonus manager below: code that uses either has to allow for its absence.
  InjectOptional<Scenes::Generic::Factories::IClubItemFactory> _clubItemFactory;
  InjectOptional<CV::Framework::RegistrationBonus::IPTDRegistrationBonusManager> _registrationBonusManager;
  // False until it is set, and until then SetAboutMe shows no invitation to write a text.
  bool _isOwner = false;
};

// Connects the view with the model and with the services for renaming and friendship. What it
// subscribes under its scope ends in one step when the view closes.
class PTDProfileScreenController final
    : public CV::Framework::Profile::ProfileController<PTDProfileScreenView, PTDProfileScreenModel> {
 public:
  // These are keys of localised texts and not the texts, so a key changed here has to be changed
  // in the localisation data too.
  static constexpr const char* ProfileUsernameHintUnlimited = "profile_usernamehint_unlimited";
  static constexpr const char* ProfileUsernameHintAmount = "profile_usernamehint_amount";
  static constexpr const char* ProfileUsernameHintLimited = "profile_usernamehint_limited";

  WindowLayer Layer() const override { return WindowLayer::PopUp; }

 private:
  void OnApplyView(PTDProfileScreenView& view) override;
  // Renewing ends the subscriptions made for this view and leaves the scope ready for the next
  // opening.
  void OnCloseView(PTDProfileScreenView&) override { _subscriptions.Renew(); }
  void EditAvatar();
  void FollowRenameInfo(PTDProfileScreenView& view);
  void FollowFriendship();
  /// Changes only what the screen shows.
  void EditLocally(const char* title, const std::string& text, void (PTDProfileScreenView::*show)(const std::string&));

  Inject<Plumtide::Profile::IPTDProfileModel> _playerModel;
  Inject<IUserRenameManager> _renameManager;
  Inject<IUserRenameServiceModel> _renameModel;
  Inject<CV::Framework::Friends::IFriendListService> _friendListService;
  Inject<CV::Framework::FriendList::IFriendListServiceModel> _friendModel;
  Inject<Services::Friends::IPTDFriendService> _friendService;
  InjectOptional<CV::Framework::RegistrationBonus::IPTDRegistrationBonusManager> _registrationBonusManager;
  // As the last member it is destroyed first, so the subscriptions end while the injected members
  // above still exist.
  Scope _subscriptions{this};
};

/// Opens the own profile, and another player's when asked.
class PTDProfileScreenManager final : public CV::Framework::Profile::ProfileManager,
                                      public IInitializable,
                                      public IDisposable {
 public:
  // Names the class and then the bases from its head; the two lists have to be kept in step.
  DESCRIBE_BASES(PTDProfileScreenManager, ProfileManager, IInitializable, IDisposable)

  void Initialize() override;
  // Ends what was subscribed under the scope, so that no signal reaches the manager after its
  // disposal.
  void Dispose() override { _listening.Renew(); }
  void ShowProfilePopUp() override;

 private:
  // The name comes by value, so the call has a copy of its own. The id is taken in 64 bits, while
  // the entity's UserId is an int.
  void Fetch(std::int64_t userId, std::string userName, bool isOwner);

  Inject<Plumtide::Profile::IPTDProfileService> _profileService;
  Inject<CV::Framework::SharedModels::User::IUserModel> _userModel;
  Inject<ISignalSubscriber> _signalSubscriber;
  Scope _listening{this};
};

/// The profile screen's manager, factory and mapper, with the dialogs and the renaming that it opens and the
/// registration bonus's manager, each made at once in the scene that installs it.
struct PTDProfileScreenInstaller {
  static void InstallBindings(Container& container);
};

// Takes no container, unlike InstallBindings: view types are registered apart from the bindings of
// a scene.
void RegisterProfileScreenViews();

}  // namespace Plumtide::Profile::Screen
