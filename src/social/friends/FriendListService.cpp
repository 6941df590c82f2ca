/*
 * Carries friend requests to the server and applies the server's answers to the friend model.
 * Requests to the game server check the feature flag and their argument and then send a notify;
 * they leave the model alone, which changes here only when a sync arrives or a connect begins.
 * Where a sync leads to a model change, a signal and a virtual hook, they come in that order, so
 * listeners and overrides find the list up to date. Suggestions and the Facebook sync go out as
 * signals instead, for the web proxy to answer.
 */
#include "social/friends/FriendListService.h"

#include "framework/core/features/FeaturesConfig.h"
#include "framework/core/shared/LoginSignals.h"
#include "platform/core/EngineLog.h"
#include "platform/outside/FacebookService.h"
#include "social/friends/FriendWebSignals.h"

namespace CV::Framework::Friends {
namespace {

// Guards the requests made by friend id. With the feature off it refuses silently; with it on, an
// id below 1 is logged and refused, so 0 and -1 fail and 1 passes.
bool MayRequest(std::string_view action, int friendId) {
  if (!FeaturesConfig::FriendListEnabled()) return false;
  if (friendId < 1) EngineLog::Error(fmt::format("FriendListService: Cant {}: friendId is zero or negative!", action));
  return friendId >= 1;
}

}  // namespace

void FriendListService::OnInitialize() {
  // The parameter type of each handler decides which message it gets. All subscriptions hang on
  // Listening, which OnDispose renews to end them.
  MessageSubscriber->Subscribe(Listening, this, &FriendListService::OnAdded);
  MessageSubscriber->Subscribe(Listening, this, &FriendListService::OnAddFailed);
  MessageSubscriber->Subscribe(Listening, this, &FriendListService::OnAddDenied);
  MessageSubscriber->Subscribe(Listening, this, &FriendListService::OnListReceived);
  MessageSubscriber->Subscribe(Listening, this, &FriendListService::OnRemoved);
  MessageSubscriber->Subscribe(Listening, this, &FriendListService::OnPlayingChanged);
  MessageSubscriber->Subscribe(Listening, this, &FriendListService::OnUpdated);
  MessageSubscriber->Subscribe(Listening, this, &FriendListService::OnRenamed);
  _signalSubscriber->Subscribe<ConnectToGameServerSignal>(Listening, [this] { _model->ClearFriends(); });
}

void FriendListService::AddFriend(const std::string& friendName) {
  if (!FeaturesConfig::FriendListEnabled()) return;
  if (friendName.empty()) return EngineLog::Error("FriendListService: Cant add friend: friendName is null or empty!");
  MessageNotifySender->Send(AddFriendMessageNotify{.PlayerName = friendName});
}

void FriendListService::AnswerFriendshipRequest(int friendId, bool accept) {
  if (!MayRequest("answer friend request", friendId)) return;
  MessageNotifySender->Send(AnswerFriendRequestNotify{.FriendId = friendId, .Accept = accept});
}

void FriendListService::RemoveFriend(int friendId) {
  if (!MayRequest("remove friend", friendId)) return;
  MessageNotifySender->Send(RemoveFriendMessageNotify{.FriendId = friendId});
}

void FriendListService::CancelFriendshipRequest(int friendId) {
  if (!MayRequest("cancel friend request", friendId)) return;
  MessageNotifySender->Send(CancelFriendRequestNotify{.FriendId = friendId});
}

void FriendListService::SyncFacebookFriends() {
  if (!FeaturesConfig::FriendListEnabled()) return;
  // Without a current token nothing is sent, and the caller is not told.
  if (const auto token = _facebook->CurrentAccessToken()) {
    SignalSender->Send(SyncFacebookFriendsRequest{.FacebookAccessToken = token->TokenString});
  }
}

void FriendListService::RequestSuggestedFriends(int limit) {
  // The feature flag is not checked here but in the proxy, so with the feature off this request
  // gets no answer.
  SignalSender->Send(SuggestedFriendsRequest{.Limit = limit});
}

void FriendListService::OnAdded(const AddFriendMessageSync& message) {
  if (IsValidFriend(*message.Friend)) {
    // Stored before the signal goes out, so that a listener finds the friend in the model.
    _model->AddFriend(message.Friend);
    SignalSender->Send(AddFriendSuccessSignal{.Message = message});
  }
  OnSuccessAddFriendHandle(message);
}

void FriendListService::OnAddFailed(const AddFriendFailedMessageSync& message) {
  SignalSender->Send(AddFriendFailedSignal{.Message = message});
  OnAddFriendFailedHandle(message);
}

void FriendListService::OnAddDenied(const AddFriendDeniedMessageSync& message) {
  SignalSender->Send(AddFriendDeclinedSignal{.Message = message});
  OnAddFriendDeclinedHandle(message);
}

void FriendListService::OnListReceived(const ReceiveFriendListMessageSync& message) {
  _model->ClearFriends();
  for (const UserPtr& user : message.FriendList) {
    // Users who are refused here are still in the message that the hook receives. No success
    // signal is sent for the entries of a list.
    if (IsValidFriend(*user)) _model->AddFriend(user);
  }
  OnFriendListReceivedHandle(message);
}

void FriendListService::OnRemoved(const RemoveFriendMessageSync& message) {
  _model->RemoveFriend(message.FriendId);
  // Sent whether or not the id was in the list.
  SignalSender->Send(RemoveFriendSuccessSignal{.FriendId = message.FriendId});
  OnRemoveFriendHandle(message);
}

void FriendListService::OnPlayingChanged(const UpdateFriendPlayingMessageSync& message) {
  _model->UpdatePlaying(message.BuddyId, message.Playing);
}

void FriendListService::OnUpdated(const UpdateFriendMessageSync& message) {
  // AddFriend also replaces, so an update for an unknown id stores a new friend.
  _model->AddFriend(message.User);
  OnUpdateFriend(message);
}

void FriendListService::OnRenamed(const UserChangedNameSync& message) {
  const UserPtr user = _model->Friends().GetOrDefault(message.UserId);
  if (!user) return;
  // The stored object is edited in place and then stored again, so the rename takes the same way
  // through the table as an update. Both records are the same object here, so AddFriend has
  // nothing to carry over.
  user->UserName = message.NameNew;
  _model->AddFriend(user);
}

}  // namespace CV::Framework::Friends
