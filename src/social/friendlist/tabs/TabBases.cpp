/*
 * Holds the shared steps that move users from the friend list service into a tab's model, and from
 * there into the rows of a page. The handler copies the friends that fit into the model and then
 * follows the service; the view's helpers pass single users on to a container.
 */
#include "social/friendlist/tabs/TabBases.h"

#include <string_view>

#include "platform/core/EngineLog.h"

namespace CV::Framework::FriendList {

std::string TrimZeroWidthSpaces(std::string text) {
  // In UTF-8 this character takes three bytes, so the loops erase by its size, not by one. Those
  // inside the text stay, and a text made of nothing else ends up empty.
  constexpr std::string_view ZeroWidthSpace = "\u200B";
  while (text.starts_with(ZeroWidthSpace)) text.erase(0, ZeroWidthSpace.size());
  while (text.ends_with(ZeroWidthSpace)) text.erase(text.size() - ZeroWidthSpace.size());
  return text;
}

void TabView::UpdateListElement(const UserPtr& user, IUserListContainerController* container,
                                const Action& onComplete) {
  if (container == nullptr) return;
  container->UpdateListElement(user->UserId, user);
  if (onComplete) onComplete();
}

void TabView::AddToList(const UserPtr& user, IUserListContainerController* container, const Action& onComplete) {
  if (container == nullptr) return EngineLog::Error("TabView: AddToList: Cant add, container is null!");
  container->AddToList(user->UserId, user);
  if (onComplete) onComplete();
}

void TabView::RemoveFromList(int userId, IUserListContainerController* container) {
  if (container != nullptr) container->RemoveFromList(userId);
}

void FriendsTabModel::ResetFriends(Users& friends, const std::map<int, UserPtr>& friendList) {
  friends.Clear();
  for (const auto& [id, user] : friendList) AddFriend(user);
}

FriendsTabHandlerBase::FriendsTabHandlerBase(const IFriendListServiceModel& serviceModel, IFriendsTabModel& model,
                                             Predicate doesFit)
    : _model(model), _doesFitFunc(std::move(doesFit)) {
  _model.ClearFriends();
  const auto& friends = serviceModel.Friends();
  friends.Added.Subscribe(_disposables, [this](const auto& added) { FriendAdd(added.Value); });
  friends.Removed.Subscribe(_disposables, [this](const auto& removed) { _model.RemoveFriend(removed.Key); });
  // A friend whose new record no longer fits, such as a request that has been accepted, leaves the
  // tab here, since the service reports a replacement and not a removal.
  friends.Replaced.Subscribe(_disposables, [this](const auto& change) {
    if (change.NewValue && _doesFitFunc(*change.NewValue)) {
      _model.AddFriend(change.NewValue);
    } else {
      _model.RemoveFriend(change.Key);
    }
  });
  for (const auto& [id, user] : friends) FriendAdd(user);
}

void FriendsTabHandlerBase::FriendAdd(const UserPtr& user) {
  if (user && _doesFitFunc(*user)) _model.AddFriend(user);
}

void FriendsTabHandlerBase::Dispose() {
  // Unsubscribes first, so that no later change of the service can refill the cleared model.
  _disposables.Renew();
  _model.ClearFriends();
}

}  // namespace CV::Framework::FriendList
