/*
 * Declares the classes of three tabs on top of the kit's own. Each tab has a factory that creates
 * its controller; the two friend tabs also have a model and a view class. In the real friends'
 * tab, the controller writes gift numbers into the model, the view redraws its buttons from them
 * and reports clicks through one event. The townspeople's tab rests on its handler, which maps
 * their ids to local ones.
 */
#pragma once

// The game's tabs of the friend list window: the real friends with the daily gifts, the townspeople, and the invites
// that ask for suggestions at once.

#include "social/friendlist/FriendListTabs.h"
#include "social/friends/domain/Friend.h"

namespace CV::Framework::Core::Timers {
class ITimer;
class TimerPool;
}  // namespace CV::Framework::Core::Timers
namespace CV::Framework::UI::Timers {
class RichTimerText;
template <class TText>
class TimerTextPool;
}  // namespace CV::Framework::UI::Timers
namespace CV::Framework::Gifts {
struct GiftsConfig;
}
namespace CV::Framework::ToastNotifications::Managers {
class IToastManager;
}
namespace Plumtide::Social::Gifts {
class IPTDGiftService;
class IPTDGiftServiceModel;
}  // namespace Plumtide::Social::Gifts

namespace Plumtide::Services::Friends {

namespace FriendList = CV::Framework::FriendList;
class IFriendServiceModel;

// The real friends.

class PTDRealFriendsTabModel final : public FriendList::CurrentFriendsTabModel {
 public:
  using CurrentFriendsTabModel::CurrentFriendsTabModel;

  // Written by the controller; the view's subscription redraws the buttons, so any other writer
  // would change them too.
  ReactiveProperty<int> AmountOfUnopenedGifts;
  // Derived, not stored by the service: it has to be worked out again when the friends, the sent
  // counts or a send result change.
  ReactiveProperty<int> AmountOfUnsentGifts;
};

class PTDRealFriendsTabView final : public FriendList::CurrentFriendsTabView {
 public:
  // Does not call the base version, so the override itself subscribes to the friends, makes the
  // container and adds the first rows.
  void Init(std::shared_ptr<FriendList::CurrentFriendsTabModel> model) override;

  // Both labels are handed out because the controller fills them; the view itself does no more
  // than hide them.
  const Ref<Label>& GiftTimerText() const { return _giftTimerText; }
  const Ref<Label>& GiftAmountText() const { return _giftAmountText; }

  Event<> SendAndOpenGiftsClicked;

 private:
  void Awake() override;
  void UpdateFriendCount();
  void UpdateGiftButtons();

  Wired<FriendList::UserListContainerView> _fbFriendListContainerView{this, "fbFriendListContainerView", nullptr};
  Wired<Button> _sendAllGiftsButton{this, "sendAllGiftsButton"};
  Wired<Button> _sendAndOpenAllGiftsButton{this, "sendAndOpenAllGiftsButton"};
  Wired<Label> _giftTimerText{this, "giftTimerText"};
  Wired<Label> _friendLimitText{this, "friendLimitText"};
  Wired<Label> _giftAmountText{this, "giftAmountText"};
  Inject<CV::Framework::Gifts::GiftsConfig> _giftsConfig;
  // Stays null unless Init finds the container view.
  std::shared_ptr<FriendList::UserListContainerController> _fbFriendListContainerController;
  std::shared_ptr<PTDRealFriendsTabModel> _ptdModel;
};

class PTDRealFriendsTabController final : public FriendList::CurrentFriendsTabController {
 public:
  // Bases are initialized before members, so the base copies the pointer before _ptdModel takes it
  // by move. Both then share one model.
  PTDRealFriendsTabController(std::shared_ptr<PTDRealFriendsTabModel> model, Ref<PTDRealFriendsTabView> view)
      : CurrentFriendsTabController(model), _ptdModel(std::move(model)), _view(std::move(view)) {}

  /// Confirmed real players, without those that the server added unasked.
  bool DoesUserFit(const CV::Framework::Friends::User& user) const override;

 private:
  void OnCreated() override;
  void OnInitialize() override;
  void OnDispose() override;
  void UpdateGiftsLabel();
  void UpdateUnsentCount();
  void StartTimer(std::int64_t resetTimestamp);
  void StopTimer();
  // Runs when the countdown ends and does not start another; that waits for the next reset
  // timestamp.
  void OnUpdateGiftsTimerFinished() { StopTimer(); }
  void ViewOnSendAndOpenGiftsClicked();
  /// The friends who may be sent a gift, in the order of the tab.
  std::vector<int> EligibleFriends() const;
  int SentInAll() const;

  Inject<CV::Framework::Core::Signals::ISignalSubscriber> _signalSubscriber;
  Inject<CV::Framework::ToastNotifications::Managers::IToastManager> _toastManager;
  Inject<IFriendServiceModel> _friendServiceModel;
  Inject<CV::Framework::Gifts::GiftsConfig> _giftsConfig;
  Inject<Social::Gifts::IPTDGiftService> _ptdGiftService;
  Inject<Social::Gifts::IPTDGiftServiceModel> _ptdGiftServiceModel;
  // The member has the name of its type, so inside the class the plain name means this pool.
  Inject<CV::Framework::Core::Timers::TimerPool> TimerPool;
  Inject<CV::Framework::UI::Timers::TimerTextPool<CV::Framework::UI::Timers::RichTimerText>> RichTimerTextPool;
  // Holds the listeners on the models, signals and language, while _viewSubscriptions holds the
  // one on the view's click. OnDispose renews both.
  Scope _disposables{this};
  Scope _viewSubscriptions{this};
  std::shared_ptr<PTDRealFriendsTabModel> _ptdModel;
  Ref<PTDRealFriendsTabView> _view;
  // On loan from the pools during a countdown, null otherwise. StartTimer takes this and
  // _timerText together and StopTimer returns both; clearing a field by hand would lose the object
  // to its pool.
  std::shared_ptr<CV::Framework::Core::Timers::ITimer> _timer;
  std::shared_ptr<CV::Framework::UI::Timers::RichTimerText> _timerText;
};

class PTDRealFriendsTabFactory final : public FriendList::CurrentFriendsTabFactory {
 public:
  // Also names the base, so that a request for the kit's factory type can be met by this class.
  DESCRIBE_BASES(PTDRealFriendsTabFactory, CurrentFriendsTabFactory)

  void Create(Ref<FriendList::CurrentFriendsTabView> view) override;
};

// The townspeople.

class NpcFriendsTabModel final : public FriendList::CurrentFriendsTabModel {
 public:
  using CurrentFriendsTabModel::CurrentFriendsTabModel;
};

// Adds nothing to its base, but a type of its own lets the factory's cast tell this view from
// others.
class NpcFriendsTabView final : public FriendList::CurrentFriendsTabView {};

/// Lists the townspeople as users with ids of its own, which start again at 1 with each handler.
template <class T>
class NpcFriendsTabHandler final : public FriendList::FriendsTabHandler<T> {
 public:
  NpcFriendsTabHandler(const FriendList::IFriendListServiceModel& serviceModel, std::shared_ptr<T> model,
                       FriendList::FriendsTabHandlerBase::Predicate doesFit);

 private:
  void AddNpc(const Domain::NpcFriendPtr& npc);
  void RemoveNpc(std::int64_t npcId);
  // Records the id as it hands it out, so that RemoveNpc can find it. The first townsperson, say
  // 7001, gets 1 and the next gets 2. The counter never goes back, so one who is added again gets
  // a new id, which overwrites the old entry.
  int GenerateId(std::int64_t npcId) {
    _globalToLocalIdMap[npcId] = ++_generatedIdCount;
    return _generatedIdCount;
  }

  std::shared_ptr<T> _tabModel;
  // Keyed by the townsperson's 64-bit id; the value is the int id that the tab's user carries.
  std::map<std::int64_t, int> _globalToLocalIdMap;
  int _generatedIdCount = 0;
};

class NpcFriendsTabController final : public FriendList::CurrentFriendsTabController {
 public:
  NpcFriendsTabController(std::shared_ptr<NpcFriendsTabModel> model, Ref<NpcFriendsTabView> view)
      : CurrentFriendsTabController(model), _npcModel(std::move(model)), _view(std::move(view)) {}

  bool DoesUserFit(const CV::Framework::Friends::User& user) const override;

 private:
  void OnInitialize() override;

  std::shared_ptr<NpcFriendsTabModel> _npcModel;
  Ref<NpcFriendsTabView> _view;
};

class NpcFriendsTabFactory final : public FriendList::CurrentFriendsTabFactory {
 public:
  // Bound as itself alone: the window asks for it by its class, and the current friends are the real ones.
  DESCRIBE_BASES(NpcFriendsTabFactory)

  void Create(Ref<FriendList::CurrentFriendsTabView> view) override;
};

// The invites.

class PTDInvitesTabController final : public FriendList::InvitesTabController {
 public:
  using InvitesTabController::InvitesTabController;

 private:
  void OnInitialize() override;
};

class PTDInvitesTabFactory final : public FriendList::InvitesTabFactory {
 public:
  DESCRIBE_BASES(PTDInvitesTabFactory, InvitesTabFactory)

 private:
  // Can be private, because the base reaches an override through its own declaration.
  std::shared_ptr<FriendList::InvitesTabController> SetController(
      Ref<FriendList::InvitesTabView> view, std::shared_ptr<FriendList::InvitesTabModel> model) override;
};

}  // namespace Plumtide::Services::Friends
