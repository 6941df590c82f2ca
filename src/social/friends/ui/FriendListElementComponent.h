/*
 * Declares one final row class that hooks into the kit's FriendListElement through protected
 * overrides and adds no public method, so the base class drives it. A user reaches the row through
 * OnUserChangedImpl, and townspeople and real friends have separate display methods. The wired
 * widgets, the injected services and the scopes are state that these methods share.
 */
#pragma once

// The game's row of the friend list: a real friend with visits, a profile and gifts, or a townsperson with a portrait
// and a friendship level.

#include "social/friendlist/FriendListElement.h"
#include "social/friends/signals/FriendClickedSignal.h"

namespace CV::Framework::ToastNotifications::Managers {
class IToastManager;
}
namespace CV::Framework::Gifts {
struct GiftsConfig;
}
namespace CV::Framework::Core::Signals {
class ISignalSender;
}  // namespace CV::Framework::Core::Signals
namespace Plumtide::Social::Gifts {
class IPTDGiftService;
class IPTDGiftServiceModel;
}  // namespace Plumtide::Social::Gifts
namespace Plumtide::Services::Friends::Domain {
class RealFriend;
}

namespace Plumtide::Services::Friends {

using Domain::RealFriend;

class IPTDFriendService;
class IFriendServiceModel;

class FriendListElementComponent final : public CV::Framework::FriendList::FriendListElement {
 protected:
  void UpdateButtons() override;
  void OnInit() override;
  void OnDispose() override;
  void OnUserChangedImpl(const CV::Framework::Friends::User& user) override;
  std::string GetLastOnlineString(std::int64_t lastOnline, std::int64_t onlineSince) override;
  void RequestRemoveFriend() override;
  void ReceiveGift() override;
  void SendGift() override;

 private:
  void ShowNpc(const CV::Framework::Friends::User& user);
  void ShowRealFriend(const CV::Framework::Friends::User& user, const std::shared_ptr<RealFriend>& realFriend);
  void UpdateReceiveGiftButton();
  void UpdateSendGiftButton();
  bool IsNpc() const;
  void Visit();
  void OnRowTapped();
  static void ShowGroup(const Ref<Label>& label, bool shown);

  Wired<Label> _friendshipLevel{this, "friendshipLevel", nullptr};
  Wired<Label> _playerLevel{this, "playerLevel", nullptr};
  // Wired without the nullptr that the other five fields pass as third argument.
  Wired<Button> _visitButton{this, "visitButton"};
  Wired<Node> _npcAvatarContainer{this, "npcAvatarContainer", nullptr};
  Wired<Image> _npcAvatarImage{this, "npcAvatarImage", nullptr};
  Wired<Button> _friendButton{this, "friendButton", nullptr};
  Inject<CV::Framework::ToastNotifications::Managers::IToastManager> _toastManager;
  Inject<IPTDFriendService> _friendService;
  Inject<IFriendServiceModel> _friendServiceModel;
  Inject<CV::Framework::Gifts::GiftsConfig> _giftsConfig;
  Inject<CV::Framework::Core::Signals::ISignalSender> _signalSender;
  Inject<Social::Gifts::IPTDGiftService> _ptdGiftService;
  Inject<Social::Gifts::IPTDGiftServiceModel> _ptdGiftServiceModel;
  // Shared ownership: the friend object stays alive as long as the row holds it, even if its
  // source lets go of it.
  std::shared_ptr<RealFriend> _realFriend;
  // Separate scopes let one group of subscriptions end without touching the others. Being declared
  // last, they are destroyed before the friend and the services above them.
  Scope _listeners{this};
  Scope _serviceDisposables{this};
  Scope _userSubscriptions{this};
};

}  // namespace Plumtide::Services::Friends
