#pragma once

#include "framework/core/clearable/IClearable.h"
#include "framework/core/messages/MessageBus.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/container/Inject.h"
#include "social/messages/PartyBusMessages.h"
#include "social/party/IFriendInviteManager.h"

namespace CV::Framework::SharedModels::User {
class IUserModel;
}  // namespace CV::Framework::SharedModels::User

namespace Plumtide::Services::AppStates {
class IAppStateService;
}  // namespace Plumtide::Services::AppStates

namespace Plumtide::Services::Friends::FriendInvite {
using CV::Framework::Clearable::IClearable;

using Domain::FriendInPartyPtr;

/// Follows the server's team messages, and sends the player's invitations and answers. The project has one, and the
/// lobby's scene another for its own panels. The scene's starts from what the project's knows, since the team list
/// that an accepted invitation brings arrives while the scene is still loading, and leaves the inviter to it: the
/// project's answers invitations and is the one that the lobby's service resets.
class FriendInviteManager final : public Object,
                                  public IFriendInviteManager,
                                  public IClearable,
                                  public IInitializable,
                                  public IDisposable {
 public:
  DESCRIBE_BASES(FriendInviteManager, IFriendInviteManager, IClearable)

  void Initialize() override;
  void Dispose() override { _listening.Renew(); }
  void Clear() override;

  const ReactiveCollection<FriendInPartyPtr>& InvitedFriends() const override { return _invitedFriends; }
  const ReactiveProperty<int>& MaxInvitedFriends() const override { return _maxInvitedFriends; }
  const ReactiveProperty<UserPtr>& InviterUser() const override { return _inviterUser; }
  void RemoveInvite(std::int64_t userId, bool isNpc) override;
  Task<bool> InviteFriend(std::int64_t userId, bool isNpc) override;
  void Reset() override;
  void CancelPendingInvites() override;
  Task<> LoadNpcFriends() override;

  // The two answers of the toast that shows an invitation.
  void AcceptInvite(UserPtr inviter);
  void DeclineInvite(UserPtr inviter);

 private:
  void OnInviteReceived(const PlatformClient::Messages::Sync::Friends::ReceiveGameInviteSync& sync);
  bool OnInviteAnswered(const PlatformClient::Messages::Sync::Friends::SentGameInviteSync& answer);
  void OnMemberRemoved(const PlatformClient::Messages::Sync::Friends::RemoveTeamMemberSync& sync);
  void OnMemberUpdated(const PlatformClient::Messages::Sync::Friends::UpdateTeamMemberSync& sync);
  void OnAllMembers(const PlatformClient::Messages::Sync::Friends::AllTeamMembersSync& sync);
  void OnInviteError(const PlatformClient::Messages::Sync::Friends::GameInviteErrorSync& sync);
  void OnKicked();
  void OnCardsBought();

  void UpdateMember(const PlatformClient::Handlers::Sync::Friends::Domain::InvitedFriendInfo& info);
  /// Null for somebody who is no friend.
  FriendInPartyPtr FindOrAddMember(std::int64_t id, Nio::FriendType type);
  template <class Predicate>
  void RemoveFirst(Predicate matches);
  void SaveNpcFriends();
  bool HasCardsInThisLobby() const;
  void TakeOver(const FriendInviteManager& project);

  Inject<AppStates::IAppStateService> _appStates;
  Inject<Container> _container;
  Inject<IFriendServiceModel> _friendModel;
  Inject<IMessageNotifySender> _notifySender;
  Inject<IMessageSubscriber> _messageSubscriber;
  Inject<ISignalSender> _signalSender;
  Inject<IUserModel> _userModel;
  Scope _listening{this};
  ReactiveCollection<FriendInPartyPtr> _invitedFriends;
  ReactiveProperty<int> _maxInvitedFriends{3};
  ReactiveProperty<UserPtr> _inviterUser;
  std::vector<std::int64_t> _savedNpcIds;
  /// The scene's manager follows the project's. Null in the project's own.
  std::shared_ptr<const FriendInviteManager> _project;
  /// The lobby visit that an accepted invitation leads into keeps the inviter through its reset.
  bool _acceptedSinceReset = false;
};

}  // namespace Plumtide::Services::Friends::FriendInvite
