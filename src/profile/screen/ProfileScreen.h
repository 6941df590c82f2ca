/*
 * Shows a player's profile in a pop-up window built from a model, a view and a controller, and
 * opened through a manager. The statistics are copied into a UserProfileEntity, which travels by
 * shared pointer in the window parameters to the model. The view puts the model on its labels and
 * images and offers events and buttons for the controller to act on. Controller and manager each
 * keep a scope for their subscriptions, which ends when the view closes or the manager is disposed
 * of.
 */
#pragma once

// One player's profile: the avatar, the name, the level and what the clubhouse holds.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowView.h"
#include "framework/profile/IProfileManager.h"
#include "platform/container/Lifecycle.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "profile/player/IProfileService.h"
#include "profile/screen/Rename.h"

namespace CV::Framework::Avatars {
// The types declared here appear below only inside injected members, so a source file that calls
// them must include their headers itself.
class IAvatarService;
}
namespace CV::Framework::Core {
class IUserModel;
}
namespace Plumtide::Services::Profile {
class IPTDProfileModel;
}
namespace Plumtide::Services::Inventory {
class IInventoryService;
}
namespace Plumtide::Scenes::Generic {
class IClubItemFactory;
}

namespace Plumtide::Scenes::Generic::Profile {

using Services::Profile::UserProfileData;

/// The screen's own copy of the statistics.
class UserProfileEntity {
 public:
  // Copies out of data, so later changes to these properties do not reach the service's record.
  explicit UserProfileEntity(const UserProfileData& data);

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
  // Wider than the int counters beside it, so a worth above 2,147,483,647 still fits.
  ReactiveProperty<std::int64_t> EstimatedWorth;
};

class PTDProfileScreenModel final : public WindowModel {
 public:
  struct Parameters final : IWindowParameters {
    explicit Parameters(std::shared_ptr<UserProfileEntity> entity) : UserProfileEntity(std::move(entity)) {}
    // The member bears the name of its type and hides it inside this struct, which is why the type
    // is written with its namespace.
    std::shared_ptr<Profile::UserProfileEntity> UserProfileEntity;
  };

  void SetParameters(const WindowParameters& parameters) override;

  // Despite its name this holds the screen's UserProfileEntity, not the service's UserProfileData.
  // It is shared with whoever made the parameters, so a change made there shows up here too.
  std::shared_ptr<UserProfileEntity> UserProfileData;
};

class PTDProfileScreenView final : public WindowView<PTDProfileScreenModel> {
 public:
  static constexpr const char* UserIdTemplate = "ID {0}";
  // The dollar sign is plain text; only {0} is replaced.
  static constexpr const char* EstimatedWorthTemplate = "${0}";

  void SetAvatar(Sprite sprite) { _avatarImage->SetSprite(std::move(sprite)); }
  // This setter, SetClubHouseName and SetAboutMe share one signature, the one EditLocally takes as
  // its show argument. Changing it in one of them takes that setter out of EditLocally's reach.
  void SetUserName(const std::string& name) { _userNameText->SetText(name); }

  Button& EditAvatarButton() const { return *_editAvatarButton; }
  Button& UserNameButton() const { return *_userNameButton; }
  Label& UserNameHintText() const { return *_userNameHintText; }
  void SetClubHouseName(const std::string& name) { _clubHouseNameText->SetText(name); }
  /// An empty text of one's own invites the player to write one.
  void SetAboutMe(const std::string& text) {
    // Depends on _isOwner, which must be set before this call; otherwise the owner's empty text is
    // shown as blank instead of the invitation.
    if (text.empty() && _isOwner) return _aboutMeText->SetTextKey("profile_aboutme_empty");
    _aboutMeText->SetText(text);
  }

  Event<> CloseButtonEvent;
  Event<> InventoryClicked;
  Event<> EditAvatarClicked;
  Event<> UserNameButtonEvent;
  Event<> ClubHouseNameButtonEvent;
  Event<> AboutMeTextButtonEvent;

 private:
  void OnStartEvent() override;
  void OnApplyModel(PTDProfileScreenModel& model) override;
  // The entity's list leaves out empty places, so its length varies and need not match the number
  // of images.
  void SetLastObtainedItems(const std::vector<int>& itemIds);

  // The string, not the C++ name, tells what each member is wired to, so a member can be renamed
  // freely as long as its string stays.
  Wired<Image> _avatarImage{this, "avatarImage"};
  Wired<Label> _userNameText{this, "userNameText"};
  Wired<Label> _userIdText{this, "userIdText"};
  Wired<Button> _closeButton{this, "closeButton"};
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
  WiredList<Image> _lastObtainedItemImages{this, "lastObtainedItemImages", {}};

  Inject<Services::Inventory::IInventoryService> _inventoryService;
  // May be absent, so check it before use, unlike the inventory service above.
  InjectOptional<IClubItemFactory> _clubItemFactory;
  // Until it is set, the screen treats the profile as another player's.
  bool _isOwner = false;
};

class PTDProfileScreenController final : public WindowController<PTDProfileScreenView, PTDProfileScreenModel> {
 public:
  WindowLayer Layer() const override { return WindowLayer::PopUp; }

 private:
  void OnApplyView(PTDProfileScreenView& view) override;
  // Ends what was subscribed for this view, so no handler is left holding a view that has closed.
  void OnCloseView(PTDProfileScreenView&) override { _subscriptions.Renew(); }
  void EditAvatar();
  void FollowRenameInfo(PTDProfileScreenView& view);
  /// Changes only what the screen shows.
  void EditLocally(const char* title, const std::string& text, void (PTDProfileScreenView::*show)(const std::string&));

  Inject<CV::Framework::Avatars::IAvatarService> _avatarService;
  Inject<Services::Profile::IPTDProfileModel> _playerModel;
  Inject<IUserRenameManager> _renameManager;
  Inject<IUserRenameServiceModel> _renameModel;
  // Subscriptions that use the view belong in this scope, since closing renews it.
  Scope _subscriptions{this};
};

/// Opens the own profile, and another player's when asked.
class PTDProfileScreenManager final : public Object,
                                      public CV::Framework::Profile::IProfileManager,
                                      public IInitializable,
                                      public IDisposable {
 public:
  DESCRIBE_BASES(PTDProfileScreenManager, IProfileManager, IInitializable, IDisposable)

  void Initialize() override;
  void Dispose() override { _listening.Renew(); }
  void ShowProfilePopUp() override;

 private:
  // The caller states through isOwner whose profile it is; the entity carries the same mark on to
  // the screen.
  void Fetch(std::int64_t userId, std::string userName, bool isOwner);

  Inject<Services::Profile::IPTDProfileService> _profileService;
  Inject<CV::Framework::Core::IUserModel> _userModel;
  Inject<IWindowManager> _windowManager;
  Inject<ISignalSubscriber> _signalSubscriber;
  Scope _listening{this};
};

/// The profile screen's factory, mapper and manager, for a scene.
void InstallProfileScreen(Container& container);
// Takes no container, so unlike InstallProfileScreen it is not tied to one scene's container.
void RegisterProfileScreenViews();

}  // namespace Plumtide::Scenes::Generic::Profile
