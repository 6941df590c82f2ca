#pragma once

// The tabs of the friend list window. Each is a page (TabView) that puts users into its lists, a model with
// dictionaries of users, and a controller that fills the model, mostly through a handler that follows the friend list
// service.

#include <functional>

#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "social/friendlist/UserListContainer.h"
#include "social/friends/FriendListServiceModel.h"

namespace CV::Framework::SharedModels::User {
class IUserModel;
}  // namespace CV::Framework::SharedModels::User
namespace CV::Framework::Core::Signals {
class ISignalSender;
}  // namespace CV::Framework::Core::Signals
namespace CV::Framework::Friends {
class IFriendListService;
struct GetUsersResponse;
struct SuggestedFriendsResponse;
struct RemoveFriendSuccessSignal;
struct AddFriendSuccessSignal;
}  // namespace CV::Framework::Friends

namespace CV::Framework::FriendList {

using Users = ReactiveDictionary<int, UserPtr>;

// The framework.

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

// The current friends.

class CurrentFriendsTabModel : public FriendsTabModel {
 public:
  explicit CurrentFriendsTabModel(int friendsLimit) : FriendsLimit(friendsLimit) {}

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
  explicit CurrentFriendsTabController(std::shared_ptr<CurrentFriendsTabModel> model) : _model(std::move(model)) {}

  /// Confirmed, and not added by the server unasked.
  bool DoesUserFit(const User& user) const override;

 protected:
  void OnDispose() override;
  void OnInitialize() override;

  Friends::IFriendListService& FriendListService() const { return *_friendListService; }
  const IFriendListServiceModel& FriendListServiceModel() const { return *_friendListServiceModel; }
  const std::shared_ptr<CurrentFriendsTabModel>& Model() const { return _model; }

  std::shared_ptr<FriendsTabHandlerBase> FriendsTabHandler;

 private:
  std::shared_ptr<CurrentFriendsTabModel> _model;
  Inject<Friends::IFriendListService> _friendListService;
  Inject<IFriendListServiceModel> _friendListServiceModel;
};

class CurrentFriendsTabView : public TabView {
 public:
  virtual void Init(std::shared_ptr<CurrentFriendsTabModel> model);
  /// Keeps the rows whose names hold the text; an empty text takes the field's.
  void FilterFriends(std::string filter);
  void CancelFilter();
  void Dispose() { _disposables.Renew(); }

 protected:
  void Awake() override;
  void OnDestroy() override { _disposables.End(); }
  void SubscribeToFriends(const Users& friends);
  void CreateFriendListContainer();

  IUserListContainerFactory& ContainerFactory() const { return *_containerFactory; }
  IUserListContainerController* FriendListContainer() const { return _friendListContainerController.get(); }

  Scope _disposables{this};

 private:
  Inject<IUserListContainerFactory> _containerFactory;
  Wired<UserListContainerView> _friendListContainerView{this, "friendListContainerView", nullptr};
  Wired<InputField> _filterInputField{this, "filterInputField", nullptr};
  Wired<Button> _cancelFilterButton{this, "cancelFilterButton", nullptr};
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
  void Dispose() override { _subscription.End(); }
  void Clear() { OnWindowClosed(); }

 protected:
  void Keep(std::shared_ptr<TabController> controller) { _disposable.push_back(std::move(controller)); }
  const IFriendListServiceModel& FriendListServiceModel() const { return *_friendListServiceModel; }

 private:
  void OnInjected() override;
  void OnWindowClosed();

  Inject<Core::Signals::ISignalSubscriber> _signalSubscriber;
  Inject<IFriendListServiceModel> _friendListServiceModel;
  std::vector<std::shared_ptr<TabController>> _disposable;
  Scope _subscription{this};
};

// The requests.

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

/// Its controllers last as long as the scene's container; until then they keep their models in step.
class RequestsTabFactory final : public Core::Factory, public IRequestsTabFactory, public IDisposable {
 public:
  DESCRIBE_BASES(RequestsTabFactory, Factory, IRequestsTabFactory)

  void Create(Ref<RequestsTabView> view) override;
  void Dispose() override;

 private:
  std::vector<std::shared_ptr<TabController>> _disposableManager;
};

// The invites.

}  // namespace CV::Framework::FriendList

namespace CV::Framework::Source {

/// The friend list's own settings, from its content asset; not the server's limits of the same name.
struct FriendsConfig {
  static constexpr const char* AssetAddress = "Configs/CV Framework/Friends/Friends Config";

  DESCRIBE(FriendsConfig, (), (RecommendedLimit))
  static constexpr JsonName JsonNames[]{{"RecommendedLimit", "_recommendedLimit"}};

  static FriendsConfig Load();

  int RecommendedLimit = 0;
};

}  // namespace CV::Framework::Source

namespace CV::Framework::FriendList {

class InvitesTabModel final : public FriendsTabModel {
 public:
  explicit InvitesTabModel(int recommendedLimit) : RecommendedLimit(recommendedLimit) {}

  void ResetFriends(const std::map<int, UserPtr>& friendList) override;
  void AddFriend(const UserPtr& user) override { FriendsTabModel::AddFriend(_searchResultUsers, user); }
  void RemoveFriend(int friendId) override;
  void ClearFriends() override;

  void ResetSearchResults();
  /// A user that is there already keeps its first record.
  void AddToSearchResults(const UserPtr& user);
  void ResetLastMetUsers(const OrderedMap<std::string, UserPtr>& friendList);
  void AddLastMetUser(const UserPtr& user) { _recommendedUsers.Set(user->UserId, user); }
  void RemoveLastMetUser(int userId) { _recommendedUsers.Remove(userId); }
  void ResetFbFriends(const OrderedMap<std::string, UserPtr>& friendList);
  void AddFbFriend(const UserPtr& user) { _fbFriends.Set(user->UserId, user); }
  void RemoveFbFriend(int friendId) { _fbFriends.Remove(friendId); }

  const Users& SearchResultUsers() const { return _searchResultUsers; }
  const Users& RecommendedUsers() const { return _recommendedUsers; }
  const Users& FbFriends() const { return _fbFriends; }

  Event<> ResetSearch;
  int RecommendedLimit;

 private:
  friend class InvitesTabController;

  Users _searchResultUsers;
  Users _recommendedUsers;
  Users _fbFriends;
};

class InvitesTabView final : public TabView {
 public:
  void Init(std::shared_ptr<InvitesTabModel> model);
  void Dispose();
  void StartSearch(std::string namePart);
  void CancelSearch();
  void SwitchSearch(bool on);
  /// Says, above the players that it suggests instead, that a search for the name found nobody.
  void ShowNobodyFound(bool shown);

  Event<std::string> SearchStart;
  Event<> SearchCancel;

 private:
  void Awake() override;
  void OnDestroy() override { Dispose(); }
  void OnSearchResultsReset();
  void OnSearchResultAdded(const UserPtr& user);
  void OnSearchResultsRemove(int key);
  void OnSearchResultsReplace(const UserPtr& user) { UpdateListElement(user, _searchResultsContainer.get()); }
  void OnRecommendedAdd(const UserPtr& user) { AddToList(user, _recommendedContainer.get()); }
  void OnRecommendedRemove(int key) { RemoveFromList(key, _recommendedContainer.get()); }
  void OnRecommendedReplace(const UserPtr& user) { AddToList(user, _recommendedContainer.get()); }
  void OnRecommendedReset();
  void OnFacebookFriendAdd(const UserPtr& user) { AddToList(user, _facebookContainer.get()); }
  void OnFacebookFriendRemove(int key) { RemoveFromList(key, _facebookContainer.get()); }
  void OnFacebookFriendReplace(const UserPtr& user) { AddToList(user, _facebookContainer.get()); }

  Scope _disposables{this};
  Wired<UserListContainerView> _searchResultsContainerView{this, "searchResultsContainerView", nullptr};
  Wired<UserListContainerView> _recommendedContainerView{this, "recommendedContainerView", nullptr};
  Wired<UserListContainerView> _facebookContainerView{this, "facebookContainerView", nullptr};
  Wired<InputField> _inputField{this, "inputField", nullptr};
  Wired<Button> _searchButton{this, "searchButton", nullptr};
  Wired<Button> _cancelSearchButton{this, "cancelSearchButton", nullptr};
  Wired<Label> _nobodyFoundText{this, "nobodyFoundText", nullptr};
  Inject<IUserListContainerFactory> _containerFactory;
  std::shared_ptr<UserListContainerController> _searchResultsContainer;
  std::shared_ptr<UserListContainerController> _recommendedContainer;
  std::shared_ptr<UserListContainerController> _facebookContainer;
  bool _searchResultsShowing = false;
  /// The name last searched for.
  std::string _searched;
  std::shared_ptr<InvitesTabModel> _model;
};

class InvitesTabController : public TabController {
 public:
  InvitesTabController(std::shared_ptr<InvitesTabModel> model, Ref<InvitesTabView> view)
      : _model(std::move(model)), _view(std::move(view)) {}

  /// No handler of the kit asks this.
  bool DoesUserFit(const User& user) const override;
  void StartSearch(std::string namePart);
  void CancelSearch();
  void GetRecommendedFriends();

 protected:
  void OnDispose() override;
  void OnInitialize() override;
  virtual void OnStartSearch(const std::string& /*namePart*/) { GetRecommendedFriends(); }

 private:
  /// Follows the view's search and cancel.
  void OnCreated() override;
  void OnSearchResponse(const Friends::GetUsersResponse& response);
  void OnSuggestedFriendsResponse(const Friends::SuggestedFriendsResponse& response);
  void OnRemoveFriendSignalHandler(const Friends::RemoveFriendSuccessSignal& signal);
  void OnAddFriendSuccessSignalHandler(const Friends::AddFriendSuccessSignal& signal);

  std::shared_ptr<InvitesTabModel> _model;
  Ref<InvitesTabView> _view;
  Inject<Core::Signals::ISignalSender> _signalSender;
  Inject<Core::Signals::ISignalSubscriber> _signalSubscriber;
  Inject<IFriendListServiceModel> _friendListServiceModel;
  Inject<Friends::IFriendListService> _friendListService;
  Inject<CV::Framework::SharedModels::User::IUserModel> _userModel;
  Scope _viewSubscriptions{this};
  /// The answers to the searches, from the first search until a cancel.
  Scope _searching{this};
};

class IInvitesTabFactory {
 public:
  virtual ~IInvitesTabFactory() = default;
  virtual void Create(Ref<InvitesTabView> view) = 0;
};

class InvitesTabFactory : public Core::Factory, public IInvitesTabFactory, public IDisposable {
 public:
  DESCRIBE_BASES(InvitesTabFactory, Factory, IInvitesTabFactory)

  void Create(Ref<InvitesTabView> view) override;
  void Dispose() override;
  void Clear() { OnWindowClosed(); }
  const std::vector<std::shared_ptr<TabController>>& Disposable() const { return _disposable; }

 protected:
  virtual std::shared_ptr<InvitesTabController> SetController(Ref<InvitesTabView> view,
                                                              std::shared_ptr<InvitesTabModel> model);
  virtual std::shared_ptr<InvitesTabModel> SetModel(const Source::FriendsConfig& friendsConfig);

 private:
  void OnInjected() override;
  void OnWindowClosed();

  Inject<Core::Signals::ISignalSubscriber> _signalSubscriber;
  std::vector<std::shared_ptr<TabController>> _disposable;
  Scope _subscription{this};
};

}  // namespace CV::Framework::FriendList
