#pragma once

// What every tab of the friend list window is built from: a page that puts users into its lists, a controller that
// says which users belong to the tab, a model with dictionaries of users, and a handler that keeps the model in step
// with the friend list service.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "social/friendlist/UserListContainer.h"
#include "social/friends/FriendListServiceModel.h"

namespace CV::Framework::FriendList {

using Users = ReactiveDictionary<int, UserPtr>;

/// Typed names may end in a zero-width space, which no name has.
std::string TrimZeroWidthSpaces(std::string text);

/// A page of the window.
class TabView : public Component {
 public:
  virtual void UpdateListElement(const UserPtr& user, IUserListContainerController* container,
                                 const Action& onComplete = {});
  virtual void AddToList(const UserPtr& user, IUserListContainerController* container, const Action& onComplete = {});
  void RemoveFromList(int userId, IUserListContainerController* container);
  void Enable() { GetNode().SetActive(true); }
  void Disable() { GetNode().SetActive(false); }
};

template <class T>
class AbstractTabView : public Component {};

/// Decides which users a tab shows. It is made for each opening of the window, and initialised by its injection.
class TabController : public Object, public IInitializable, public IDisposable {
 public:
  void Initialize() override { OnInitialize(); }
  void Dispose() override { OnDispose(); }
  virtual bool DoesUserFit(const User& user) const = 0;

 protected:
  virtual void OnDispose() = 0;
  virtual void OnInitialize() = 0;

 private:
  void OnInjected() override { Initialize(); }
};

class IFriendsTabModel {
 public:
  virtual ~IFriendsTabModel() = default;

  virtual void ResetFriends(const std::map<int, UserPtr>& friendList) = 0;
  virtual void AddFriend(const UserPtr& user) = 0;
  virtual void RemoveFriend(int friendId) = 0;
  virtual void ClearFriends() = 0;
};

class FriendsTabModel : public IFriendsTabModel {
 protected:
  using IFriendsTabModel::AddFriend;
  using IFriendsTabModel::RemoveFriend;
  using IFriendsTabModel::ResetFriends;

  /// Each user goes where the model's own AddFriend puts it.
  void ResetFriends(Users& friends, const std::map<int, UserPtr>& friendList);
  static void AddFriend(Users& friends, const UserPtr& user) { friends.Set(user->UserId, user); }
  static void RemoveFriend(Users& friends, int friendId) { friends.Remove(friendId); }
};

/// Keeps a tab model in step with the friends of the friend list service that fit the tab.
class FriendsTabHandlerBase : public Object, public IDisposable {
 public:
  using Predicate = std::function<bool(const User&)>;

  FriendsTabHandlerBase(const IFriendListServiceModel& serviceModel, IFriendsTabModel& model, Predicate doesFit);
  void Dispose() override;

 protected:
  void FriendAdd(const UserPtr& user);

  IFriendsTabModel& _model;
  Predicate _doesFitFunc;
  Scope _disposables{this};
};

template <class T>
class FriendsTabHandler : public FriendsTabHandlerBase {
 public:
  FriendsTabHandler(const IFriendListServiceModel& serviceModel, std::shared_ptr<T> model, Predicate doesFit)
      : FriendsTabHandlerBase(serviceModel, *model, std::move(doesFit)), _owned(std::move(model)) {}

 private:
  std::shared_ptr<T> _owned;
};

}  // namespace CV::Framework::FriendList
