#pragma once

// The tab of the friend requests, incoming and outgoing, with the number of those that wait for the player.

#include <memory>
#include <vector>

#include "platform/widgets/Label.h"
#include "social/friendlist/tabs/TabBases.h"

namespace CV::Framework::FriendList {

/// The number of a tab, as a badge that shows while there is one.
class TabAlertView final : public Component {
 public:
  void SetAlertNumber(int number);
  void Switch(bool on);

 private:
  Wired<Label> _text{this, "text", nullptr};
  Wired<Node> _gameObject{this, "gameObject", nullptr};
};

class RequestsTabModel final : public FriendsTabModel {
 public:
  void ResetFriends(const std::map<int, UserPtr>& friendList) override;
  void AddFriend(const UserPtr& user) override;
  void RemoveFriend(int friendId) override;
  void ClearFriends() override;

  Users FriendIncomingRequests;
  Users FriendOutgoingRequests;
};

class RequestsTabController final : public TabController {
 public:
  explicit RequestsTabController(std::shared_ptr<RequestsTabModel> model) : _model(std::move(model)) {}

  /// A request in either direction.
  bool DoesUserFit(const User& user) const override;

 private:
  void OnDispose() override;
  void OnInitialize() override;

  std::shared_ptr<RequestsTabModel> _model;
  Inject<IFriendListServiceModel> _friendListServiceModel;
  std::shared_ptr<FriendsTabHandlerBase> _friendsTabHandler;
};

class RequestsTabView final : public TabView {
 public:
  void Init(std::shared_ptr<RequestsTabModel> model);
  void Dispose() { _disposables.Renew(); }

 private:
  void OnDestroy() override { _disposables.End(); }
  void OnIncomingRequestAdd(const UserPtr& user);
  void OnIncomingRequestRemove(int key);
  void OnIncomingRequestReplace(const UserPtr& user);
  void OnOutgoingRequestAdd(const UserPtr& user) { AddToList(user, _outgoingRequestsContainer.get()); }
  void OnOutgoingRequestRemove(int key) { RemoveFromList(key, _outgoingRequestsContainer.get()); }
  void OnOutgoingRequestReplace(const UserPtr& user) { AddToList(user, _outgoingRequestsContainer.get()); }
  void ShowIncomingCount();

  Inject<IUserListContainerFactory> _containerFactory;
  std::shared_ptr<RequestsTabModel> _model;
  Scope _disposables{this};
  Wired<UserListContainerView> _incomingRequestsContainerView{this, "incomingRequestsContainerView", nullptr};
  Wired<UserListContainerView> _outgoingRequestsContainerView{this, "outgoingRequestsContainerView", nullptr};
  Wired<TabAlertView> _tabAlertView{this, "tabAlertView", nullptr};
  std::shared_ptr<UserListContainerController> _incomingRequestsContainer;
  std::shared_ptr<UserListContainerController> _outgoingRequestsContainer;
};

class IRequestsTabFactory {
 public:
  virtual ~IRequestsTabFactory() = default;
  virtual void Create(Ref<RequestsTabView> view) = 0;
};

/// Makes the tab for each opening of the window, and disposes its controllers when the window closes: kept longer,
/// each would go on following the friend list for a page that is gone.
class RequestsTabFactory final : public Core::Factory, public IRequestsTabFactory, public IDisposable {
 public:
  DESCRIBE_BASES(RequestsTabFactory, Factory, IRequestsTabFactory)

  void Create(Ref<RequestsTabView> view) override;
  void Dispose() override;

 private:
  void OnInjected() override { _disposable.Follow(*_signalSubscriber); }

  Inject<Core::Signals::ISignalSubscriber> _signalSubscriber;
  KeptUntilWindowCloses<TabController> _disposable{this};
};

}  // namespace CV::Framework::FriendList
