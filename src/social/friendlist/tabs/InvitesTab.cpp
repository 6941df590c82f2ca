/*
 * Runs the tab for finding new friends: a search by name, suggested players and Facebook friends,
 * each in a list of its own. The view turns input into search events, the controller sends the
 * requests and writes the answers into the model, and the model's events bring them back to the
 * view's containers. Search results and the other two lists take turns on screen. The controller
 * hears search answers only between the start of a search and its cancelling or disposal, while
 * suggestions and friend changes are followed from OnInitialize to OnDispose.
 */
#include "social/friendlist/tabs/InvitesTab.h"

#include <utility>

#include <fmt/format.h>

#include "framework/config/localization/LocalizationManager.h"
#include "framework/core/shared/IUserModel.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/container/Container.h"
#include "platform/core/EngineLog.h"
#include "platform/json/ConfigAsset.h"
#include "social/friends/FriendListMessages.h"
#include "social/friends/FriendWebSignals.h"
#include "social/friends/IFriendListService.h"

namespace CV::Framework::Source {

// A missing asset is read as empty JSON, so the tab still gets a config.
FriendsConfig FriendsConfig::Load() { return FromJson<FriendsConfig>(ReadConfigAsset(AssetAddress).value_or(Json())); }

}  // namespace CV::Framework::Source

namespace CV::Framework::FriendList {

using Friends::FriendStatus;

void InvitesTabModel::ResetFriends(const std::map<int, UserPtr>& friendList) {
  FriendsTabModel::ResetFriends(_searchResultUsers, friendList);
  FriendsTabModel::ResetFriends(_recommendedUsers, friendList);
  FriendsTabModel::ResetFriends(_fbFriends, friendList);
}

void InvitesTabModel::RemoveFriend(int friendId) {
  // One player can stand in several lists at once, so the id is taken out of all three.
  _searchResultUsers.Remove(friendId);
  _recommendedUsers.Remove(friendId);
  _fbFriends.Remove(friendId);
}

void InvitesTabModel::ClearFriends() {
  _searchResultUsers.Clear();
  _recommendedUsers.Clear();
  _fbFriends.Clear();
}

void InvitesTabModel::ResetSearchResults() {
  // The view empties its container on this event, so the rows go in one step ahead of the
  // dictionary's own clearing.
  ResetSearch.Raise();
  _searchResultUsers.Clear();
}

void InvitesTabModel::AddToSearchResults(const UserPtr& user) {
  // The first record for an id stays, and a repeated one is dropped. The user must not be null.
  if (!_searchResultUsers.ContainsKey(user->UserId)) _searchResultUsers.Add(user->UserId, user);
}

void InvitesTabModel::ResetLastMetUsers(const OrderedMap<std::string, UserPtr>& friendList) {
  // The view answers this reset by emptying its container, so old suggestions do not mix with the
  // new ones.
  _recommendedUsers.Clear();
  for (const auto& [name, user] : friendList) AddLastMetUser(user);
}

void InvitesTabModel::ResetFbFriends(const OrderedMap<std::string, UserPtr>& friendList) {
  _fbFriends.Clear();
  for (const auto& [name, user] : friendList) AddFbFriend(user);
}

void InvitesTabView::Awake() {
  if (_inputField) _inputField->Submitted.Subscribe(this, [this](const std::string& text) { StartSearch(text); });
  // The empty text makes StartSearch read the input field.
  if (_searchButton) _searchButton->Clicked.Subscribe(this, [this] { StartSearch(""); });
  if (_cancelSearchButton) _cancelSearchButton->Clicked.Subscribe(this, [this] { CancelSearch(); });
}

// Follows the model's lists and makes a container for each. Users already in the model are not
// walked through here, so they should be added after this call.
void InvitesTabView::Init(std::shared_ptr<InvitesTabModel> model) {
  _model = std::move(model);
  _disposables.Renew();
  _model->ResetSearch.Subscribe(_disposables, [this] { OnSearchResultsReset(); });
  const auto& search = _model->SearchResultUsers();
  search.Added.Subscribe(_disposables, [this](const auto& added) { OnSearchResultAdded(added.Value); });
  search.Removed.Subscribe(_disposables, [this](const auto& removed) { OnSearchResultsRemove(removed.Key); });
  search.Replaced.Subscribe(_disposables, [this](const auto& change) { OnSearchResultsReplace(change.NewValue); });
  const auto& recommended = _model->RecommendedUsers();
  recommended.Added.Subscribe(_disposables, [this](const auto& added) { OnRecommendedAdd(added.Value); });
  recommended.Removed.Subscribe(_disposables, [this](const auto& removed) { OnRecommendedRemove(removed.Key); });
  recommended.Replaced.Subscribe(_disposables, [this](const auto& change) { OnRecommendedReplace(change.NewValue); });
  recommended.Reset.Subscribe(_disposables, [this] { OnRecommendedReset(); });
  const auto& facebook = _model->FbFriends();
  facebook.Added.Subscribe(_disposables, [this](const auto& added) { OnFacebookFriendAdd(added.Value); });
  facebook.Removed.Subscribe(_disposables, [this](const auto& removed) { OnFacebookFriendRemove(removed.Key); });
  facebook.Replaced.Subscribe(_disposables, [this](const auto& change) { OnFacebookFriendReplace(change.NewValue); });
  _searchResultsContainer = _containerFactory->Create(_searchResultsContainerView);
  _recommendedContainer = _containerFactory->Create(_recommendedContainerView);
  _facebookContainer = _containerFactory->Create(_facebookContainerView);
}

// Lets go of the model but leaves the scope usable for the next Init.
void InvitesTabView::Dispose() { _disposables.Renew(); }

void InvitesTabView::StartSearch(std::string namePart) {
  ShowNobodyFound(false);
  // Comes before the check for an empty name, so pressing search with nothing typed opens the
  // results but sends no request.
  SwitchSearch(true);
  if (namePart.empty() && _inputField) namePart = _inputField->Text();
  if (namePart.empty()) return;
  // Remembered for the message that nobody was found, which is shown later, when the answer is in.
  _searched = namePart;
  SearchStart.Raise(namePart);
}

void InvitesTabView::CancelSearch() {
  ShowNobodyFound(false);
  // The controller drops its wait for an answer and resets the results, which already leads to
  // SwitchSearch(false). The call below makes the switch hold even when no controller listens.
  SearchCancel.Raise();
  if (_inputField) _inputField->SetText("");
  SwitchSearch(false);
}

void InvitesTabView::SwitchSearch(bool on) {
  if (_searchResultsContainer) _searchResultsContainer->SetActive(on);
  if (_facebookContainer) _facebookContainer->SetActive(!on);
  if (_recommendedContainer) _recommendedContainer->SetActive(!on);
  if (_cancelSearchButton) _cancelSearchButton->GetNode().SetActive(on);
  // Lets the add and remove handlers switch once, when the list gains its first user or loses its
  // last.
  _searchResultsShowing = on;
}

void InvitesTabView::ShowNobodyFound(bool shown) {
  if (!_nobodyFoundText) return;
  _nobodyFoundText->GetNode().SetActive(shown);
  if (shown) _nobodyFoundText->SetText(Plumtide::Localize("friendlist_search_nobody", {{"name", _searched}}));
}

void InvitesTabView::OnSearchResultsReset() {
  if (_searchResultsContainer) _searchResultsContainer->Clear();
  // A new answer passes through here too: the other lists return for a moment, and the first
  // result added switches back to the search. With no results they stay.
  SwitchSearch(false);
}

void InvitesTabView::OnSearchResultAdded(const UserPtr& user) {
  ShowNobodyFound(false);
  AddToList(user, _searchResultsContainer.get());
  // The count comes from the container's model, so the switch does not wait for rows that are
  // still loading.
  if (!_searchResultsShowing && _searchResultsContainer && _searchResultsContainer->GetUsersCount() > 0) {
    SwitchSearch(true);
  }
}

void InvitesTabView::OnSearchResultsRemove(int key) {
  RemoveFromList(key, _searchResultsContainer.get());
  if (_searchResultsShowing && _searchResultsContainer && _searchResultsContainer->GetUsersCount() == 0) {
    SwitchSearch(false);
  }
}

void InvitesTabView::OnRecommendedReset() {
  if (_recommendedContainer) _recommendedContainer->Clear();
}

void InvitesTabController::OnCreated() {
  // Without a view there is no search input to follow; the signals from OnInitialize work all the
  // same.
  if (!_view) return;
  _view->SearchCancel.Subscribe(_viewSubscriptions, [this] { CancelSearch(); });
  _view->SearchStart.Subscribe(_viewSubscriptions, [this](const std::string& name) { StartSearch(name); });
}

bool InvitesTabController::DoesUserFit(const User& user) const {
  // Takes those the current friends tab leaves out: a confirmed user with AutoAdded set fits here
  // and not there.
  return user.FriendStatus != FriendStatus::DeclinedAndIgnored && user.AutoAdded;
}

// The search answer is not among these, as StartSearch subscribes to it. Each subscription here
// needs its counterpart in OnDispose.
void InvitesTabController::OnInitialize() {
  _signalSubscriber->Subscribe(this, &InvitesTabController::OnSuggestedFriendsResponse);
  _signalSubscriber->Subscribe(this, &InvitesTabController::OnRemoveFriendSignalHandler);
  _signalSubscriber->Subscribe(this, &InvitesTabController::OnAddFriendSuccessSignalHandler);
}

void InvitesTabController::OnDispose() {
  _searching.Renew();
  _signalSubscriber->Unsubscribe(this, &InvitesTabController::OnSuggestedFriendsResponse);
  _signalSubscriber->Unsubscribe(this, &InvitesTabController::OnRemoveFriendSignalHandler);
  _signalSubscriber->Unsubscribe(this, &InvitesTabController::OnAddFriendSuccessSignalHandler);
  _viewSubscriptions.Renew();
}

void InvitesTabController::StartSearch(std::string namePart) {
  namePart = TrimZeroWidthSpaces(std::move(namePart));
  // Ends the previous search's subscription; without this, a second search would have each answer
  // handled twice.
  _searching.Renew();
  // Subscribed before the request is sent, so that even an immediate answer is heard.
  _signalSubscriber->Subscribe(_searching, this, &InvitesTabController::OnSearchResponse);
  _signalSender->Send(Friends::GetUsersRequest{.Name = namePart});
  _friendListService->RequestSuggestedFriends(_model->RecommendedLimit);
  OnStartSearch(namePart);
}

void InvitesTabController::CancelSearch() {
  // Stops listening before the results are emptied, so that an answer still on its way cannot fill
  // them again.
  _searching.Renew();
  _model->ResetSearchResults();
}

void InvitesTabController::GetRecommendedFriends() {
  // The answer arrives in OnSuggestedFriendsResponse.
  _signalSender->Send(Friends::SuggestedFriendsRequest{.Limit = _model->RecommendedLimit});
}

void InvitesTabController::OnSearchResponse(const Friends::GetUsersResponse& response) {
  _model->ResetSearchResults();
  for (const auto& entry : response.Users) {
    // Players do not find themselves. Skipped entries do not count towards the limit.
    if (!entry || entry->Id == *_userModel->UserId()) continue;
    // Checked before adding, so exactly MostFound usable entries pass without a warning, and one
    // more stops the loop.
    if (_model->SearchResultUsers().Count() == MostFound) {
      EngineLog::Warning(fmt::format("InvitesTabController: the search found {} players, and shows the first {}",
                                     response.Users.size(), MostFound));
      break;
    }
    // A player already known keeps the shared record, with its friend status; a new record would
    // know just the name and id.
    UserPtr user = _friendListServiceModel->Friends().GetOrDefault(entry->Id);
    if (!user) user = std::make_shared<User>(entry->Name, entry->Id);
    _model->AddToSearchResults(user);
  }
  // The suggestions take the empty list's place, and would look like the answer.
  if (_view) _view->ShowNobodyFound(_model->SearchResultUsers().Count() == 0);
}

void InvitesTabController::OnSuggestedFriendsResponse(const Friends::SuggestedFriendsResponse& response) {
  // A failed call has no list; an entry without a name cannot be shown or invited. A name that comes again is
  // shown once.
  if (!response.SuggestedFriends.SuggestedFriends) return;
  OrderedMap<std::string, UserPtr> suggested;
  std::size_t repeated = 0;
  for (const auto& suggestion : *response.SuggestedFriends.SuggestedFriends) {
    if (!suggestion.UserName || suggestion.UserName->empty()) continue;
    // For "Ann", "Bo", "Ann" the first Ann keeps her place and id, the second is counted, and two
    // players are shown.
    if (suggested.contains(*suggestion.UserName)) {
      ++repeated;
      continue;
    }
    suggested.emplace(*suggestion.UserName, std::make_shared<User>(*suggestion.UserName, suggestion.UserId));
  }
  if (repeated > 0) {
    EngineLog::Warning(fmt::format("InvitesTabController: {} suggestions repeat a name, and are shown once", repeated));
  }
  _model->ResetLastMetUsers(suggested);
}

void InvitesTabController::OnRemoveFriendSignalHandler(const Friends::RemoveFriendSuccessSignal& signal) {
  // If this was the last search result, the view goes back to the suggestions.
  _model->_searchResultUsers.Remove(signal.FriendId);
  _model->_recommendedUsers.Remove(signal.FriendId);
}

void InvitesTabController::OnAddFriendSuccessSignalHandler(const Friends::AddFriendSuccessSignal& signal) {
  const UserPtr& user = signal.Message.Friend;
  if (!user) return;
  // Set would add a missing key, so the check keeps a new friend out of lists they were not in.
  // For one who is there, the replaced record updates the row.
  if (_model->_searchResultUsers.ContainsKey(user->UserId)) _model->_searchResultUsers.Set(user->UserId, user);
  if (_model->_recommendedUsers.ContainsKey(user->UserId)) _model->_recommendedUsers.Set(user->UserId, user);
}

// The factory.

std::shared_ptr<InvitesTabModel> InvitesTabFactory::SetModel(const Source::FriendsConfig& friendsConfig) {
  return std::make_shared<InvitesTabModel>(friendsConfig.RecommendedLimit);
}

std::shared_ptr<InvitesTabController> InvitesTabFactory::SetController(Ref<InvitesTabView> view,
                                                                       std::shared_ptr<InvitesTabModel> model) {
  return DiContainer->Create<InvitesTabController>(std::move(model), std::move(view));
}

void InvitesTabFactory::Create(Ref<InvitesTabView> view) {
  if (!view) return;
  // Read anew at each opening, so the limit is the config's at that time.
  const auto model = SetModel(Source::FriendsConfig::Load());
  // The controller comes before Init here, so it can listen to the view's search events by the
  // time the view has its model.
  _disposable.Keep(SetController(view, model));
  view->Init(model);
}

void InvitesTabFactory::Dispose() {
  _disposable.StopFollowing();
  // Also disposes the controllers of a window that is still open, since its closing is no longer
  // heard after the line above.
  _disposable.DisposeAll();
}

}  // namespace CV::Framework::FriendList
