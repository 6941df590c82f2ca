#include "social/messages/PartyHandlers.h"

#include "net/handlers/HandlerInstaller.h"
#include "protocol/Conversions.h"
#include "protocol/game/PartyMessages.h"
#include "social/messages/PartyBusMessages.h"

namespace Plumtide::Services::Friends {
namespace {

namespace PlumtideProtocol = Nio::PlumtideProtocol;

InvitedFriendInfo GetMember(const Nio::STeamMembers::Member& member) {
  return {.UserId = member.uid, .Status = static_cast<TeamMemberStatus>(member.status), .FriendType = member.type};
}

class AllTeamMembersSyncHandler final
    : public PlatformSyncHandler<AllTeamMembersSync, Nio::STeamMembers, PlumtideProtocol::S_TEAM_MEMBERS> {
  void Handle(const Nio::STeamMembers& message) override {
    Send({.InvitedFriendsInfo = Nio::ConvertAll(Nio::OrEmpty(message.members), GetMember)});
  }
};

class UpdateTeamMemberSyncHandler final
    : public PlatformSyncHandler<UpdateTeamMemberSync, Nio::SUpdateTeamMember, PlumtideProtocol::S_UPDATE_TEAM_MEMBER> {
  void Handle(const Nio::SUpdateTeamMember& message) override {
    Send({.UpdateFriendInfo = GetMember({.type = message.type, .uid = message.friendId, .status = message.status})});
  }
};

class RemoveTeamMemberSyncHandler final
    : public PlatformSyncHandler<RemoveTeamMemberSync, Nio::SRemoveTeamMember, PlumtideProtocol::S_REMOVE_TEAM_MEMBER> {
  void Handle(const Nio::SRemoveTeamMember& message) override {
    Send({.UserToRemove = message.friendId, .FriendType = message.type});
  }
};

class SentGameInviteSyncHandler final
    : public PlatformSyncHandler<SentGameInviteSync, Nio::SGameInviteSend, PlumtideProtocol::S_GAME_INVITE_SEND> {
  void Handle(const Nio::SGameInviteSend& message) override {
    Send({.InvitedUserId = message.friendId,
          .State = static_cast<SentGameStatus>(message.statusCode),
          .FriendType = message.friendType});
  }
};

class ReceiveGameInviteSyncHandler final
    : public PlatformSyncHandler<ReceiveGameInviteSync, Nio::SGameInvite, PlumtideProtocol::S_GAME_INVITE> {
  void Handle(const Nio::SGameInvite& message) override {
    // The answer to an invitation can name 32 bits of the id only.
    Send({.InviterUserId = static_cast<std::int32_t>(message.inviterUid)});
  }
};

class GameInviteErrorSyncHandler final
    : public PlatformSyncHandler<GameInviteErrorSync, Nio::SGameInviteError, PlumtideProtocol::S_GAME_INVITE_ERROR> {
  void Handle(const Nio::SGameInviteError& message) override {
    Send({.InviteeUserId = message.inviteeUid, .Status = static_cast<GameInviteErrorStatusCode>(message.statusCode)});
  }
};

using TeamKickedSyncHandler = EmptySyncHandler<TeamKickedSync, PlumtideProtocol::S_TEAM_KICKED>;

class SendGameInviteNotifyHandler final
    : public PlatformNotifyHandler<SendGameInviteNotify, Nio::CGameInviteSend, PlumtideProtocol::C_GAME_INVITE_SEND> {
  void Handle(const SendGameInviteNotify& notify) override {
    const auto message = GetMessage();
    message->friendType = notify.FriendType;
    message->friendId = notify.InvitedUserId;
    Send(message);
  }
};

class KickUserNotifyHandler final
    : public PlatformNotifyHandler<KickUserNotify, Nio::CGameInviteKick, PlumtideProtocol::C_GAME_INVITE_KICK> {
  void Handle(const KickUserNotify& notify) override {
    const auto message = GetMessage();
    message->type = notify.FriendType;
    message->uidToKick = notify.UserIdToKick;
    Send(message);
  }
};

class GameInviteAcceptedNotifyHandler final
    : public PlatformNotifyHandler<GameInviteAcceptedNotify, Nio::CGameInviteAccept,
                                   PlumtideProtocol::C_GAME_INVITE_ACCEPT> {
  void Handle(const GameInviteAcceptedNotify& notify) override {
    const auto message = GetMessage();
    message->inviterUid = notify.InvitedUserId;
    Send(message);
  }
};

class GameInviteRejectedNotifyHandler final
    : public PlatformNotifyHandler<GameInviteRejectedNotify, Nio::CGameInviteDecline,
                                   PlumtideProtocol::C_GAME_INVITE_DECLINE> {
  void Handle(const GameInviteRejectedNotify& notify) override {
    const auto message = GetMessage();
    message->inviterUid = notify.InvitedUserId;
    Send(message);
  }
};

using PlayerReadyNotifyHandler = EmptyNotifyHandler<PlayerReadyNotify, PlumtideProtocol::C_READY>;

}  // namespace

void BindPartyHandlers(Container& container) {
  BindHandlers<AllTeamMembersSyncHandler, UpdateTeamMemberSyncHandler, RemoveTeamMemberSyncHandler,
               SentGameInviteSyncHandler, ReceiveGameInviteSyncHandler, GameInviteErrorSyncHandler,
               TeamKickedSyncHandler, SendGameInviteNotifyHandler, KickUserNotifyHandler,
               GameInviteAcceptedNotifyHandler, GameInviteRejectedNotifyHandler, PlayerReadyNotifyHandler>(container);
}

}  // namespace Plumtide::Services::Friends
