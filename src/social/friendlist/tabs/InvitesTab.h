/*
 * Ties three dictionaries of users, for the search results, the suggested players and the Facebook
 * friends, to three lists of rows on one page. The view raises an event when a search starts or is
 * cancelled; the controller, which shares the model with the view, has the handlers for the
 * server's answers. The view in turn has add, remove and replace handlers for each dictionary,
 * which hand a change to that dictionary's container. The factory makes these parts for a view and
 * keeps the controllers until the window closes.
 */
#pragma once

// The tab of the invites: a search by name, the players that the server suggests, and the Facebook friends.

#include <memory>
#include <string>
#include <vector>

#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "social/friendlist/tabs/TabBases.h"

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

namespace CV::Framework::Source {

/// The friend list's own settings, from its content asset; not the server's limits of the same name.
struct FriendsConfig {
  static constexpr const char* AssetAddress = "Configs/CV Framework/Friends/Friends Config";

  // The asset spells this field _recommendedLimit, and JsonNames pairs the two spellings. When the
  // member is renamed, the name here and the left half of the pair change with it, while the right
  // half must go on matching the asset.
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
  // Friends added through the common interface land among the search results. The base's
  // ResetFriends fills through this method too, so it would put users here whichever dictionary it
  // was given. The call is qualified because this override hides the base's two-argument overload.
  void AddFriend(const UserPtr& user) override { FriendsTabModel::AddFriend(_searchResultUsers, user); }
  void RemoveFriend(int friendId) override;
  void ClearFriends() override;

  void ResetSearchResults();
  /// A user that is there already keeps its first record.
  void AddToSearchResults(const UserPtr& user);
  void ResetLastMetUsers(const OrderedMap<std::string, UserPtr>& friendList);
  // The key is the user's own id, so the user must not be null. The reset methods take maps keyed
  // by string, but the dictionaries themselves are keyed by the integer UserId.
  void AddLastMetUser(const UserPtr& user) { _recommendedUsers.Set(user->UserId, user); }
  void RemoveLastMetUser(int userId) { _recommendedUsers.Remove(userId); }
  void ResetFbFriends(const OrderedMap<std::string, UserPtr>& friendList);
  void AddFbFriend(const UserPtr& user) { _fbFriends.Set(user->UserId, user); }
  void RemoveFbFriend(int friendId) { _fbFriends.Remove(friendId); }

  // These accessors return the live dictionaries, not copies, so a view can subscribe to their
  // changes but not make any.
  const Users& SearchResultUsers() const { return _searchResultUsers; }
  const Users& RecommendedUsers() const { return _recommendedUsers; }
  const Users& FbFriends() const { return _fbFriends; }

  Event<> ResetSearch;
  int RecommendedLimit;

 private:
  // Lets the controller change the three dictionaries directly, past the const accessors.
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
  // Dispose can therefore run a second time, after an explicit call, or on a view that never had
  // its Init, and must cope with both.
  void OnDestroy() override { Dispose(); }
  void OnSearchResultsReset();
  void OnSearchResultAdded(const UserPtr& user);
  void OnSearchResultsRemove(int key);
  void OnSearchResultsReplace(const UserPtr& user) { UpdateListElement(user, _searchResultsContainer.get()); }
  void OnRecommendedAdd(const UserPtr& user) { AddToList(user, _recommendedContainer.get()); }
  void OnRecommendedRemove(int key) { RemoveFromList(key, _recommendedContainer.get()); }
  // A replaced user goes through AddToList under the same id, so the container must accept an id
  // that it already holds. The search results use UpdateListElement for this instead.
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
  // The three containers are null until they are created. Until then an add logs an error and
  // shows nothing, while a removal or an update is silently dropped.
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

  /// The most players that a search shows, as many as a friend list can hold: each is a row of its own, and a server
  /// that answers with thousands would have them all built.
  static constexpr std::size_t MostFound = 100;

  /// No handler of the kit asks this.
  bool DoesUserFit(const User& user) const override;
  void StartSearch(std::string namePart);
  void CancelSearch();
  void GetRecommendedFriends();

 protected:
  void OnDispose() override;
  // Runs from OnInjected by way of Initialize, so the injected services can be used here, which
  // they can't be in the constructor.
  void OnInitialize() override;
  // The default ignores the name and asks for the suggested players; a derived controller can
  // override it to make use of the name.
  virtual void OnStartSearch(const std::string& /*namePart*/) { GetRecommendedFriends(); }

 private:
  /// Follows the view's search and cancel.
  void OnCreated() override;
  void OnSearchResponse(const Friends::GetUsersResponse& response);
  void OnSuggestedFriendsResponse(const Friends::SuggestedFriendsResponse& response);
  void OnRemoveFriendSignalHandler(const Friends::RemoveFriendSuccessSignal& signal);
  void OnAddFriendSuccessSignalHandler(const Friends::AddFriendSuccessSignal& signal);

  // Shared with the view, so the model lives until the last of its holders lets go, whichever of
  // them is destroyed first.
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
  // Disposes the controllers kept so far without a call to StopFollowing, so the factory can be
  // used again afterwards.
  void Clear() { _disposable.DisposeAll(); }
  // This is the list itself, not a copy: a later Create or Clear can change it under a caller that
  // is still walking through it.
  const std::vector<std::shared_ptr<TabController>>& Disposable() const { return _disposable.Kept(); }

 protected:
  // A derived factory can return its own kind of controller here.
  virtual std::shared_ptr<InvitesTabController> SetController(Ref<InvitesTabView> view,
                                                              std::shared_ptr<InvitesTabModel> model);
  // InvitesTabModel is final, so an override can change the values that the model is made with,
  // but not its type.
  virtual std::shared_ptr<InvitesTabModel> SetModel(const Source::FriendsConfig& friendsConfig);

 private:
  // Following needs the injected subscriber, so it can't start in the constructor.
  void OnInjected() override { _disposable.Follow(*_signalSubscriber); }

  Inject<Core::Signals::ISignalSubscriber> _signalSubscriber;
  KeptUntilWindowCloses<TabController> _disposable{this};
};

}  // namespace CV::Framework::FriendList
