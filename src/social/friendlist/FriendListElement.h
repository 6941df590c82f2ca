#pragma once

// A row of a user list: the avatar, the name, when the user was last online, and the actions that the friendship's
// state allows. It asks the friend list service and changes nothing itself; the answer comes back through its list.

#include "framework/core/windows/IWindowManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "social/friendlist/UserListContainer.h"

namespace CV::Framework::Core {
class IServerTime;
}
namespace CV::Framework::Avatars {
class IAvatarService;
}
namespace CV::Framework::Friends {
class IFriendListService;
}

namespace CV::Framework::FriendList {

class IUserListElement {
 public:
  virtual ~IUserListElement() = default;

  virtual void Init(UserProperty friendProperty) = 0;
  virtual void UpdateButtons() = 0;
};

/// A row's view, which one user after another borrows as the list scrolls.
class UserListElement : public UI::VirtualList::ListItemView<UserListEntry, UserListElement>, public IUserListElement {
 public:
  /// The list's, which passes the entry's user on.
  using ListItemView::Init;
  void Init(UserProperty friendProperty) override = 0;
  void UpdateButtons() override {}
  /// Safe to repeat.
  virtual void Dispose() {}

 protected:
  void OnInit(UserListEntry& entry) override { Init(entry.User); }

 private:
  void OnDestroy() override { Dispose(); }
};

class FriendListElement : public UserListElement {
 public:
  using UserListElement::Init;
  void Init(UserProperty friendProperty) override;
  void UpdateButtons() override;
  void Dispose() override;

 protected:
  using UserListElement::OnInit;
  virtual void OnInit() {}
  virtual void OnDispose() {}
  virtual void OnUserChangedImpl(const User&) {}
  /// Both in Unix seconds.
  virtual std::string GetLastOnlineString(std::int64_t lastOnline, std::int64_t onlineSince);
  virtual void RequestRemoveFriend();
  virtual void OnDeclineButtonClicked() { AnswerFriendshipRequest(false); }
  virtual void OnAcceptButtonClicked() { AnswerFriendshipRequest(true); }
  virtual void RemoveFriend();
  virtual void SuggestFriendship();
  virtual void ReceiveGift() {}
  virtual void SendGift() {}

  void AnswerFriendshipRequest(bool answer);
  void CancelFriendshipRequest();

  /// The row's current user, if it has one.
  UserPtr CurrentUser() const { return _friend ? **_friend : nullptr; }

  Friends::IFriendListService& FriendListService() const { return *_friendListService; }
  Avatars::IAvatarService& AvatarService() const { return *_avatarService; }
  Core::WindowSystem::IWindowManager& WindowManager() const { return *_windowManager; }
  const Core::IServerTime& ServerTime() const { return *_serverTime; }
  const Ref<Image>& Avatar() const { return _avatar; }
  const Ref<Label>& FriendNameText() const { return _friendNameText; }
  const Ref<Label>& OnlineStatusText() const { return _onlineStatusText; }
  const Ref<Button>& AcceptButton() const { return _acceptButton; }
  const Ref<Button>& DeclineButton() const { return _declineButton; }
  const Ref<Button>& CancelRequestButton() const { return _cancelRequestButton; }
  const Ref<Button>& RemoveButton() const { return _removeButton; }
  const Ref<Button>& InviteButton() const { return _inviteButton; }
  const Ref<Button>& ReceiveGiftButton() const { return _receiveGiftButton; }
  const Ref<Button>& SendGiftButton() const { return _sendGiftButton; }
  const UserProperty& Friend() const { return _friend; }

 private:
  void OnUserChanged(const UserPtr& user);

  Inject<Friends::IFriendListService> _friendListService;
  Inject<Avatars::IAvatarService> _avatarService;
  Inject<Core::WindowSystem::IWindowManager> _windowManager;
  Inject<Core::IServerTime> _serverTime;
  Wired<Image> _avatar{this, "avatar", nullptr};
  Wired<Label> _friendNameText{this, "friendNameText", nullptr};
  Wired<Label> _onlineStatusText{this, "onlineStatusText", nullptr};
  Wired<Button> _acceptButton{this, "acceptButton"};
  Wired<Button> _declineButton{this, "declineButton"};
  Wired<Button> _cancelRequestButton{this, "cancelRequestButton"};
  Wired<Button> _removeButton{this, "removeButton"};
  Wired<Button> _inviteButton{this, "inviteButton"};
  Wired<Button> _receiveGiftButton{this, "receiveGiftButton"};
  Wired<Button> _sendGiftButton{this, "sendGiftButton"};
  UserProperty _friend;
  /// The subscriptions to the user and its avatar, and the buttons' listeners.
  Scope _disposable{this};
};

}  // namespace CV::Framework::FriendList
