/*
 * Translates the party's messages between the server's protocol and the client's bus. Syncs become
 * bus structs that FriendInviteManager subscribes to, and the notifies it sends become protocol
 * messages. In the Copy lists the source stands first, so the pairs run from protocol to bus for a
 * sync and from bus to protocol for a notify. Being kicked and being ready carry no fields and use
 * the empty handlers. The classes with a Handle of their own are those that convert a list, a
 * member or an id on the way.
 */
#include "social/messages/PartyHandlers.h"

#include "net/handlers/CopyHandler.h"
#include "net/handlers/HandlerInstaller.h"
#include "protocol/Conversions.h"
#include "protocol/game/PartyMessages.h"
#include "social/messages/PartyBusMessages.h"

using CV::Framework::PlatformNetClient::Handlers::Copy;
using CV::Framework::PlatformNetClient::Handlers::CopyNotifyHandler;
using CV::Framework::PlatformNetClient::Handlers::CopySyncHandler;
using CV::Framework::PlatformNetClient::Handlers::EmptyNotifyHandler;
using CV::Framework::PlatformNetClient::Handlers::EmptySyncHandler;
using CV::Framework::PlatformNetClient::Handlers::PlatformSyncHandler;
using CV::Framework::PlatformNetClient::Mappers::HandlerInstaller;

namespace Plumtide::PlatformClient::Handlers::Sync::Friends {
namespace {

namespace PlumtideProtocol = Nio::PlumtideProtocol;
using Domain::InvitedFriendInfo;
using Domain::TeamMemberStatus;
using Messages::Sync::Friends::AllTeamMembersSync;
using Messages::Sync::Friends::GameInviteErrorSync;
using Messages::Sync::Friends::ReceiveGameInviteSync;
using Messages::Sync::Friends::RemoveTeamMemberSync;
using Messages::Sync::Friends::SentGameInviteSync;
using Messages::Sync::Friends::TeamKickedSync;
using Messages::Sync::Friends::UpdateTeamMemberSync;

// Shared by the full list and the single update, so that both read a member in the same way. The
// status is cast unchecked: 1 becomes Ready, while 7 stays a value without a name, which StateOf
// in FriendInviteManager.cpp refuses with an exception.
InvitedFriendInfo GetMember(const Nio::STeamMembers::Member& member) {
  return {.UserId = member.uid, .Status = static_cast<TeamMemberStatus>(member.status), .FriendType = member.type};
}

class AllTeamMembersSyncHandler final
    : public PlatformSyncHandler<AllTeamMembersSync, Nio::STeamMembers, PlumtideProtocol::S_TEAM_MEMBERS> {
  void Handle(const Nio::STeamMembers& message) override {
    // A message without members becomes an empty list, on which FriendInviteManager removes every
    // entry it holds.
    Send({.InvitedFriendsInfo = Nio::ConvertAll(Nio::OrEmpty(message.members), GetMember)});
  }
};

// The update holds the same three facts as a listed member, but directly in the message and partly
// under other names: its friendId is the member's uid.
class UpdateTeamMemberSyncHandler final
    : public PlatformSyncHandler<UpdateTeamMemberSync, Nio::SUpdateTeamMember, PlumtideProtocol::S_UPDATE_TEAM_MEMBER> {
  void Handle(const Nio::SUpdateTeamMember& message) override {
    // A temporary Member lets GetMember do the conversion, which keeps the status cast in one
    // place. Designated initializers must follow the order in which Member declares its fields, so
    // type, uid and status can't be swapped here.
    Send({.UpdateFriendInfo = GetMember({.type = message.type, .uid = message.friendId, .status = message.status})});
  }
};

using RemoveTeamMemberSyncHandler =
    CopySyncHandler<RemoveTeamMemberSync, Nio::SRemoveTeamMember, PlumtideProtocol::S_REMOVE_TEAM_MEMBER,
                    Copy<&Nio::SRemoveTeamMember::friendId, &RemoveTeamMemberSync::UserToRemove>,
                    Copy<&Nio::SRemoveTeamMember::type, &RemoveTeamMemberSync::FriendType>>;

using SentGameInviteSyncHandler =
    CopySyncHandler<SentGameInviteSync, Nio::SGameInviteSend, PlumtideProtocol::S_GAME_INVITE_SEND,
                    Copy<&Nio::SGameInviteSend::friendId, &SentGameInviteSync::InvitedUserId>,
                    Copy<&Nio::SGameInviteSend::statusCode, &SentGameInviteSync::State>,
                    Copy<&Nio::SGameInviteSend::friendType, &SentGameInviteSync::FriendType>>;

// Has a Handle and not a Copy pair because the id is shortened on the way.
class ReceiveGameInviteSyncHandler final
    : public PlatformSyncHandler<ReceiveGameInviteSync, Nio::SGameInvite, PlumtideProtocol::S_GAME_INVITE> {
  // The cast keeps the low 32 bits: 2147483647 passes unchanged, while 4294967301, which is 2^32 +
  // 5, would become 5. FriendInviteManager looks the inviter up by this shortened id, and the
  // accepting and rejecting notifies hold it in an int.
  void Handle(const Nio::SGameInvite& message) override {
    // The answer to an invitation can name 32 bits of the id only.
    Send({.InviterUserId = static_cast<std::int32_t>(message.inviterUid)});
  }
};

using GameInviteErrorSyncHandler =
    CopySyncHandler<GameInviteErrorSync, Nio::SGameInviteError, PlumtideProtocol::S_GAME_INVITE_ERROR,
                    Copy<&Nio::SGameInviteError::inviteeUid, &GameInviteErrorSync::InviteeUserId>,
                    Copy<&Nio::SGameInviteError::statusCode, &GameInviteErrorSync::Status>>;

using TeamKickedSyncHandler = EmptySyncHandler<TeamKickedSync, PlumtideProtocol::S_TEAM_KICKED>;

}  // namespace
}  // namespace Plumtide::PlatformClient::Handlers::Sync::Friends

namespace Plumtide::PlatformClient::Handlers::Notify::Friends {
namespace {

namespace PlumtideProtocol = Nio::PlumtideProtocol;
using Messages::Notify::Friends::GameInviteAcceptedNotify;
using Messages::Notify::Friends::GameInviteRejectedNotify;
using Messages::Notify::Friends::KickUserNotify;
using Messages::Notify::Friends::PlayerReadyNotify;
using Messages::Notify::Friends::SendGameInviteNotify;

using SendGameInviteNotifyHandler =
    CopyNotifyHandler<SendGameInviteNotify, Nio::CGameInviteSend, PlumtideProtocol::C_GAME_INVITE_SEND,
                      Copy<&SendGameInviteNotify::FriendType, &Nio::CGameInviteSend::friendType>,
                      Copy<&SendGameInviteNotify::InvitedUserId, &Nio::CGameInviteSend::friendId>>;

using KickUserNotifyHandler =
    CopyNotifyHandler<KickUserNotify, Nio::CGameInviteKick, PlumtideProtocol::C_GAME_INVITE_KICK,
                      Copy<&KickUserNotify::FriendType, &Nio::CGameInviteKick::type>,
                      Copy<&KickUserNotify::UserIdToKick, &Nio::CGameInviteKick::uidToKick>>;

using GameInviteAcceptedNotifyHandler =
    CopyNotifyHandler<GameInviteAcceptedNotify, Nio::CGameInviteAccept, PlumtideProtocol::C_GAME_INVITE_ACCEPT,
                      Copy<&GameInviteAcceptedNotify::InvitedUserId, &Nio::CGameInviteAccept::inviterUid>>;

using GameInviteRejectedNotifyHandler =
    CopyNotifyHandler<GameInviteRejectedNotify, Nio::CGameInviteDecline, PlumtideProtocol::C_GAME_INVITE_DECLINE,
                      Copy<&GameInviteRejectedNotify::InvitedUserId, &Nio::CGameInviteDecline::inviterUid>>;

using PlayerReadyNotifyHandler = EmptyNotifyHandler<PlayerReadyNotify, PlumtideProtocol::C_READY>;

}  // namespace
}  // namespace Plumtide::PlatformClient::Handlers::Notify::Friends

namespace Plumtide::Services::Friends {

// Binds the seven sync handlers and the five notify handlers above. It belongs in this file
// because their unnamed namespaces hide them from others. A new handler has to be added to the
// list as well: without that it compiles, but this call doesn't bind it.
void BindPartyHandlers(Container& container) {
  namespace Sync = PlatformClient::Handlers::Sync::Friends;
  namespace Notify = PlatformClient::Handlers::Notify::Friends;
  HandlerInstaller::InstallBindings<Sync::AllTeamMembersSyncHandler, Sync::UpdateTeamMemberSyncHandler,
                                    Sync::RemoveTeamMemberSyncHandler, Sync::SentGameInviteSyncHandler,
                                    Sync::ReceiveGameInviteSyncHandler, Sync::GameInviteErrorSyncHandler,
                                    Sync::TeamKickedSyncHandler, Notify::SendGameInviteNotifyHandler,
                                    Notify::KickUserNotifyHandler, Notify::GameInviteAcceptedNotifyHandler,
                                    Notify::GameInviteRejectedNotifyHandler, Notify::PlayerReadyNotifyHandler>(
      container);
}

}  // namespace Plumtide::Services::Friends
