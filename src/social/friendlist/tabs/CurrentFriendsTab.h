/*
 * Declares the model, controller, view and factory of the tab with the current friends. The
 * factory makes a model and a controller for an opening and gives the model to a view that already
 * exists. Several members are virtual or protected, so that a variant of the tab can build on
 * these classes.
 */
#pragma once

// The tab of the current friends, with a filter by name.

#include <memory>
#include <string>
#include <vector>

#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "social/friendlist/tabs/TabBases.h"

namespace CV::Framework::Friends {
class IFriendListService;
}  // namespace CV::Framework::Friends

namespace CV::Framework::FriendList {

class CurrentFriendsTabModel : public FriendsTabModel {
 public:
  explicit CurrentFriendsTabModel(int friendsLimit) : FriendsLimit(friendsLimit) {}

  // The base class does the work on whichever list it is given; this model has one, while the
  // invites tab passes three.
  void ResetFriends(const std::map<int, UserPtr>& friendList) override {
    FriendsTabModel::ResetFriends(Friends, friendList);
  }
  void AddFriend(const UserPtr& user) override { FriendsTabModel::AddFriend(Friends, user); }
  void RemoveFriend(int friendId) override { FriendsTabModel::RemoveFriend(Friends, friendId); }
  void ClearFriends() override { Friends.Clear(); }

  /// When the tab was made.
  const int FriendsLimit;
  Users Friends;
};

class CurrentFriendsTabController : public TabController {
 public:
  // Shares the model with the view, which is how the two meet: the controller is given no view.
  explicit CurrentFriendsTabController(std::shared_ptr<CurrentFriendsTabModel> model) : _model(std::move(model)) {}

  /// Confirmed, and not added by the server unasked.
  bool DoesUserFit(const User& user) const override;

 protected:
  void OnDispose() override;
  void OnInitialize() override;

  Friends::IFriendListService& FriendListService() const { return *_friendListService; }
  const IFriendListServiceModel& FriendListServiceModel() const { return *_friendListServiceModel; }
  const std::shared_ptr<CurrentFriendsTabModel>& Model() const { return _model; }

  // None until OnInitialize. It holds a test that calls back into this controller, so OnDispose
  // disposes it.
  std::shared_ptr<FriendsTabHandlerBase> FriendsTabHandler;

 private:
  std::shared_ptr<CurrentFriendsTabModel> _model;
  Inject<Friends::IFriendListService> _friendListService;
  Inject<IFriendListServiceModel> _friendListServiceModel;
};

class CurrentFriendsTabView : public TabView {
 public:
  // May be called again with another model; the subscriptions to the earlier one are dropped
  // first.
  virtual void Init(std::shared_ptr<CurrentFriendsTabModel> model);
  /// Keeps the rows whose names hold the text; an empty text takes the field's.
  void FilterFriends(std::string filter);
  void CancelFilter();
  // Renews the scope instead of ending it, so that a later Init can subscribe again; OnDestroy
  // ends it.
  void Dispose() { _disposables.Renew(); }

 protected:
  void Awake() override;
  void OnDestroy() override { _disposables.End(); }
  void SubscribeToFriends(const Users& friends);
  void CreateFriendListContainer();

  IUserListContainerFactory& ContainerFactory() const { return *_containerFactory; }
  // None before Init, or when the template has no container view. The pointer is borrowed, so
  // callers should not store it.
  IUserListContainerController* FriendListContainer() const { return _friendListContainerController.get(); }

  // Holds what belongs to the current model, and the filter field's subscription with it.
  Scope _disposables{this};

 private:
  Inject<IUserListContainerFactory> _containerFactory;
  Wired<UserListContainerView> _friendListContainerView{this, "friendListContainerView", nullptr};
  Wired<InputField> _filterInputField{this, "filterInputField", nullptr};
  Wired<Button> _cancelFilterButton{this, "cancelFilterButton", nullptr};
  // Shared with the container factory, which clears it when the window closes.
  std::shared_ptr<UserListContainerController> _friendListContainerController;
  std::shared_ptr<CurrentFriendsTabModel> _model;
};

class ICurrentFriendsTabFactory {
 public:
  virtual ~ICurrentFriendsTabFactory() = default;
  virtual void Create(Ref<CurrentFriendsTabView> view) = 0;
};

/// Makes the tab for each opening of the window, and disposes its controllers when the window closes.
class CurrentFriendsTabFactory : public Core::Factory, public ICurrentFriendsTabFactory, public IDisposable {
 public:
  DESCRIBE_BASES(CurrentFriendsTabFactory, Factory, ICurrentFriendsTabFactory)

  void Create(Ref<CurrentFriendsTabView> view) override;
  /// The controllers still held are not disposed by it; they go with the factory.
  void Dispose() override { _disposable.StopFollowing(); }
  // Disposes the kept controllers at once; later closings are still followed.
  void Clear() { _disposable.DisposeAll(); }

 protected:
  // For derived factories too: a controller handed over here is disposed at the next closing.
  void Keep(std::shared_ptr<TabController> controller) { _disposable.Keep(std::move(controller)); }
  const IFriendListServiceModel& FriendListServiceModel() const { return *_friendListServiceModel; }

 private:
  // Has to wait for the injection, as the subscriber is not there in the constructor.
  void OnInjected() override { _disposable.Follow(*_signalSubscriber); }

  Inject<Core::Signals::ISignalSubscriber> _signalSubscriber;
  Inject<IFriendListServiceModel> _friendListServiceModel;
  KeptUntilWindowCloses<TabController> _disposable{this};
};

}  // namespace CV::Framework::FriendList
