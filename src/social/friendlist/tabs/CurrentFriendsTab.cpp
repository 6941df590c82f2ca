/*
 * Shows the confirmed friends and filters them by name. The controller hands its test for users to
 * a handler that works on the tab's model; the view follows that model and passes its changes to a
 * user list container.
 */
#include "social/friendlist/tabs/CurrentFriendsTab.h"

#include <utility>

#include "platform/container/Container.h"
#include "social/friends/IFriendListService.h"

namespace CV::Framework::FriendList {

using Friends::FriendStatus;

bool CurrentFriendsTabController::DoesUserFit(const User& user) const {
  // A confirmed user who was added automatically fails here and passes the test of the invites
  // tab.
  return user.FriendStatus == FriendStatus::Confirmed && !user.AutoAdded;
}

void CurrentFriendsTabController::OnInitialize() {
  FriendsTabHandler = Make<FriendList::FriendsTabHandler<CurrentFriendsTabModel>>(
      *_friendListServiceModel, _model, [this](const User& user) { return DoesUserFit(user); });
}

void CurrentFriendsTabController::OnDispose() {
  _model->Friends.Clear();
  if (FriendsTabHandler) FriendsTabHandler->Dispose();
}

void CurrentFriendsTabView::Awake() {
  // Bound to the view itself, not to _disposables, so the button goes on working after Dispose and
  // a new Init.
  if (_cancelFilterButton) _cancelFilterButton->Clicked.Subscribe(this, [this] { CancelFilter(); });
}

void CurrentFriendsTabView::Init(std::shared_ptr<CurrentFriendsTabModel> model) {
  _model = std::move(model);
  SubscribeToFriends(_model->Friends);
  CreateFriendListContainer();
  // Friends already in the model raise no event, so they are added by hand, once the container
  // exists.
  for (const auto& [id, user] : _model->Friends) AddToList(user, FriendListContainer());
}

void CurrentFriendsTabView::SubscribeToFriends(const Users& friends) {
  _disposables.Renew();
  friends.Added.Subscribe(_disposables, [this](const auto& added) { AddToList(added.Value, FriendListContainer()); });
  friends.Removed.Subscribe(_disposables,
                            [this](const auto& removed) { RemoveFromList(removed.Key, FriendListContainer()); });
  friends.Replaced.Subscribe(_disposables,
                             [this](const auto& change) { UpdateListElement(change.NewValue, FriendListContainer()); });
  if (_filterInputField) {
    _filterInputField->Submitted.Subscribe(_disposables, [this](const std::string& text) { FilterFriends(text); });
  }
}

void CurrentFriendsTabView::CreateFriendListContainer() {
  _friendListContainerController = _containerFactory->Create(_friendListContainerView);
}

void CurrentFriendsTabView::FilterFriends(std::string filter) {
  if (filter.empty() && _filterInputField) filter = _filterInputField->Text();
  // Zero-width characters cannot be seen in the field, yet would keep a name from matching.
  if (_friendListContainerController) _friendListContainerController->FilterUsers(TrimZeroWidthSpaces(filter));
}

void CurrentFriendsTabView::CancelFilter() {
  if (_filterInputField) _filterInputField->SetText("");
  if (_friendListContainerController) _friendListContainerController->ClearFilter();
}

void CurrentFriendsTabFactory::Create(Ref<CurrentFriendsTabView> view) {
  if (!view) return;
  auto model = std::make_shared<CurrentFriendsTabModel>(_friendListServiceModel->GetBuddyLimit());
  // The view follows the model before the controller exists, so friends the controller brings in
  // arrive as events.
  view->Init(model);
  Keep(DiContainer->Create<CurrentFriendsTabController>(model));
}

}  // namespace CV::Framework::FriendList
