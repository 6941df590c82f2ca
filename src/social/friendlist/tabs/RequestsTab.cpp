/*
 * Sorts friend requests into incoming and outgoing lists and shows the number of incoming ones on
 * a badge. A change travels from the friend list service through the handler into the model, whose
 * events make the view update its containers. The view must be subscribed before the controller
 * exists, because making the controller already fills the model.
 */
#include "social/friendlist/tabs/RequestsTab.h"

#include <string>
#include <utility>

#include "platform/container/Container.h"
#include "platform/core/EngineLog.h"

namespace CV::Framework::FriendList {

using Friends::FriendStatus;

// A count of 3 shows the badge with "3"; a count of 0 hides it, though the hidden label is still
// set to "0".
void TabAlertView::SetAlertNumber(int number) {
  Switch(number > 0);
  if (!_text) return EngineLog::Error("TabAlertView: Text component missing!");
  _text->SetText(std::to_string(number));
}

void TabAlertView::Switch(bool on) {
  if (_gameObject) _gameObject->SetActive(on);
}

// Each call clears one dictionary, then passes the whole list through AddFriend, which picks the
// dictionary by direction. The second call thus refills the outgoing requests that it has just
// cleared, and sets the incoming ones once more under the same ids.
void RequestsTabModel::ResetFriends(const std::map<int, UserPtr>& friendList) {
  FriendsTabModel::ResetFriends(FriendIncomingRequests, friendList);
  FriendsTabModel::ResetFriends(FriendOutgoingRequests, friendList);
}

void RequestsTabModel::AddFriend(const UserPtr& user) {
  FriendsTabModel::AddFriend(user->Outgoing ? FriendOutgoingRequests : FriendIncomingRequests, user);
}

// Only the id is known here, not the direction, so both dictionaries are asked to remove it.
void RequestsTabModel::RemoveFriend(int friendId) {
  FriendIncomingRequests.Remove(friendId);
  FriendOutgoingRequests.Remove(friendId);
}

void RequestsTabModel::ClearFriends() {
  FriendIncomingRequests.Clear();
  FriendOutgoingRequests.Clear();
}

// Direction plays no part in this test; AddFriend in the model sorts by it later.
bool RequestsTabController::DoesUserFit(const User& user) const {
  return user.FriendStatus == FriendStatus::AwaitsConfirm || user.FriendStatus == FriendStatus::AwaitsConfirmSecondTime;
}

void RequestsTabController::OnInitialize() {
  _friendsTabHandler = Make<FriendsTabHandler<RequestsTabModel>>(
      *_friendListServiceModel, _model, [this](const User& user) { return DoesUserFit(user); });
}

void RequestsTabController::OnDispose() {
  // The handler is null if Initialize never ran.
  if (_friendsTabHandler) _friendsTabHandler->Dispose();
}

void RequestsTabView::Init(std::shared_ptr<RequestsTabModel> model) {
  _model = std::move(model);
  // Drops the subscriptions to an earlier model, so that a second Init doesn't handle changes
  // twice.
  _disposables.Renew();
  const auto& incoming = _model->FriendIncomingRequests;
  incoming.Added.Subscribe(_disposables, [this](const auto& added) { OnIncomingRequestAdd(added.Value); });
  incoming.Removed.Subscribe(_disposables, [this](const auto& removed) { OnIncomingRequestRemove(removed.Key); });
  incoming.Replaced.Subscribe(_disposables, [this](const auto& change) { OnIncomingRequestReplace(change.NewValue); });
  const auto& outgoing = _model->FriendOutgoingRequests;
  outgoing.Added.Subscribe(_disposables, [this](const auto& added) { OnOutgoingRequestAdd(added.Value); });
  outgoing.Removed.Subscribe(_disposables, [this](const auto& removed) { OnOutgoingRequestRemove(removed.Key); });
  outgoing.Replaced.Subscribe(_disposables, [this](const auto& change) { OnOutgoingRequestReplace(change.NewValue); });
  // Users already in the model are not replayed, and an add that came before this line on a first
  // Init would find no container. The model must therefore be empty on entry and stay unchanged
  // until Init returns.
  _incomingRequestsContainer = _containerFactory->Create(_incomingRequestsContainerView);
  _outgoingRequestsContainer = _containerFactory->Create(_outgoingRequestsContainerView);
}

void RequestsTabView::OnIncomingRequestAdd(const UserPtr& user) {
  // The count is passed as a completion action, so it is read after the row has been added.
  AddToList(user, _incomingRequestsContainer.get(), {this, [this] { ShowIncomingCount(); }});
}

void RequestsTabView::OnIncomingRequestRemove(int key) {
  RemoveFromList(key, _incomingRequestsContainer.get());
  ShowIncomingCount();
}

void RequestsTabView::OnIncomingRequestReplace(const UserPtr& user) {
  AddToList(user, _incomingRequestsContainer.get(), {this, [this] { ShowIncomingCount(); }});
}

void RequestsTabView::ShowIncomingCount() {
  // The number is that of the container's rows, not of the model's entries, so it must be read
  // after the container has changed.
  if (_tabAlertView && _incomingRequestsContainer) {
    _tabAlertView->SetAlertNumber(_incomingRequestsContainer->GetUsersCount());
  }
}

void RequestsTabFactory::Create(Ref<RequestsTabView> view) {
  if (!view) return;
  auto model = std::make_shared<RequestsTabModel>();
  // Init comes first so that the requests added while the controller is made reach the view as
  // events.
  view->Init(model);
  _disposable.Keep(DiContainer->Create<RequestsTabController>(model));
}

void RequestsTabFactory::Dispose() {
  _disposable.StopFollowing();
  _disposable.DisposeAll();
}

}  // namespace CV::Framework::FriendList
