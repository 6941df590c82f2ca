#pragma once

#include "framework/core/messages/MessageBus.h"
#include "framework/core/signals/SignalBus.h"
#include "social/friends/FriendListMessages.h"
#include "social/friends/FriendListServiceModel.h"
#include "social/friends/IFriendListService.h"

namespace Platform {
class IFacebookService;
}

namespace CV::Framework::Friends {

/// Sends the player's requests, and applies the server's changes to the model. Each connect empties the list, since
/// the server then sends it anew.
class FriendListService : public Object, public virtual IFriendListService, public IInitializable, public IDisposable {
 public:
  DESCRIBE_BASES(FriendListService, IFriendListService)

  void Initialize() override { OnInitialize(); }
  void Dispose() override { OnDispose(); }

  void AddFriend(const std::string& friendName) override;
  void AnswerFriendshipRequest(int friendId, bool accept) override;
  void RemoveFriend(int friendId) override;
  void CancelFriendshipRequest(int friendId) override;
  void SyncFacebookFriends() override;
  void RequestSuggestedFriends(int limit) override;

 protected:
  virtual void OnInitialize();
  virtual void OnDispose() { Listening.Renew(); }
  virtual bool IsValidFriend(const User&) const { return true; }

  // These run after the model has changed and the signal has been sent.
  virtual void OnAddFriendDeclinedHandle(const AddFriendDeniedMessageSync&) {}
  virtual void OnAddFriendFailedHandle(const AddFriendFailedMessageSync&) {}
  /// Also for a user who is no valid friend.
  virtual void OnSuccessAddFriendHandle(const AddFriendMessageSync&) {}
  virtual void OnRemoveFriendHandle(const RemoveFriendMessageSync&) {}
  virtual void OnFriendListReceivedHandle(const ReceiveFriendListMessageSync&) {}
  virtual void OnUpdateFriend(const UpdateFriendMessageSync&) {}

  Inject<IMessageSubscriber> MessageSubscriber;
  Inject<IMessageNotifySender> MessageNotifySender;
  Inject<ISignalSender> SignalSender;
  Scope Listening{this};

 private:
  void OnAdded(const AddFriendMessageSync& message);
  void OnAddFailed(const AddFriendFailedMessageSync& message);
  void OnAddDenied(const AddFriendDeniedMessageSync& message);
  void OnListReceived(const ReceiveFriendListMessageSync& message);
  void OnRemoved(const RemoveFriendMessageSync& message);
  void OnPlayingChanged(const UpdateFriendPlayingMessageSync& message);
  void OnUpdated(const UpdateFriendMessageSync& message);
  void OnRenamed(const UserChangedNameSync& message);

  Inject<FriendList::IFriendListServiceModel> _model;
  Inject<IFacebookService> _facebook;
  Inject<ISignalSubscriber> _signalSubscriber;
};

}  // namespace CV::Framework::Friends
