/*
 * Defines the bus messages of a party: who is in it, invitations going out and coming in, and the
 * answers to them. Syncs come from the server through PartyHandlers.cpp, and FriendInviteManager
 * works them into its list of members; notifies travel the opposite way. Several messages pair an
 * id with a friend type, because a party can hold both players and townspeople.
 */
#pragma once

// Inviting friends into a party, and being invited.

#include <cstdint>
#include <vector>

#include "framework/core/messages/Message.h"
#include "protocol/game/FriendType.h"

namespace Plumtide::PlatformClient::Handlers::Sync::Friends::Domain {

// Cast by position from the server's number: 0 is Pending, 1 is Ready and 2 is Invited.
// FriendInviteManager treats Ready as accepted and the other two as pending.
enum class TeamMemberStatus { Pending, Ready, Invited };
DESCRIBE_ENUM(TeamMemberStatus, Pending, Ready, Invited)

enum class SentGameStatus { Success, InternalError, InvalidTarget, TeamSizeLimit };
// TextKeyOf in FriendInviteManager.cpp has a toast text for each refusal and throws for a value
// without one, so a new member needs a case there.
DESCRIBE_ENUM(SentGameStatus, Success, InternalError, InvalidTarget, TeamSizeLimit)

enum class GameInviteErrorStatusCode { InvalidTeam, InvalidMember, InvalidCardData };
DESCRIBE_ENUM(GameInviteErrorStatusCode, InvalidTeam, InvalidMember, InvalidCardData)

struct InvitedFriendInfo {
  DESCRIBE(InvitedFriendInfo, (), (UserId, Status, FriendType))

  std::int64_t UserId = 0;
  TeamMemberStatus Status{};
  Nio::FriendType FriendType{};
};

}  // namespace Plumtide::PlatformClient::Handlers::Sync::Friends::Domain

namespace Plumtide::PlatformClient::Messages::Sync::Friends {

using Handlers::Sync::Friends::Domain::InvitedFriendInfo;

// The complete party and not a change to it: FriendInviteManager drops every entry that isn't
// listed here.
struct AllTeamMembersSync : MessageSync {
  DESCRIBE(AllTeamMembersSync, (MessageSync), (InvitedFriendsInfo))

  std::vector<InvitedFriendInfo> InvitedFriendsInfo;
};

struct UpdateTeamMemberSync : MessageSync {
  DESCRIBE(UpdateTeamMemberSync, (MessageSync), (UpdateFriendInfo))

  InvitedFriendInfo UpdateFriendInfo;
};

struct RemoveTeamMemberSync : MessageSync {
  DESCRIBE(RemoveTeamMemberSync, (MessageSync), (UserToRemove, FriendType))

  std::int64_t UserToRemove = 0;
  Nio::FriendType FriendType{};
};

/// The answer to a SendGameInviteNotify.
struct SentGameInviteSync : MessageSync {
  DESCRIBE(SentGameInviteSync, (MessageSync), (InvitedUserId, State, FriendType))

  std::int64_t InvitedUserId = 0;
  Handlers::Sync::Friends::Domain::SentGameStatus State{};
  Nio::FriendType FriendType{};
};

struct ReceiveGameInviteSync : MessageSync {
  DESCRIBE(ReceiveGameInviteSync, (MessageSync), (InviterUserId))

  std::int64_t InviterUserId = 0;
};

// FriendInviteManager takes the invitee off its list whatever the status says.
struct GameInviteErrorSync : MessageSync {
  DESCRIBE(GameInviteErrorSync, (MessageSync), (InviteeUserId, Status))

  std::int64_t InviteeUserId = 0;
  Handlers::Sync::Friends::Domain::GameInviteErrorStatusCode Status{};
};

struct TeamKickedSync : EmptyMessageSync {
  DESCRIBE_BASES(TeamKickedSync, EmptyMessageSync)
};

}  // namespace Plumtide::PlatformClient::Messages::Sync::Friends

namespace Plumtide::PlatformClient::Messages::Notify::Friends {

struct SendGameInviteNotify : MessageNotify {
  DESCRIBE(SendGameInviteNotify, (MessageNotify), (InvitedUserId, FriendType))

  std::int64_t InvitedUserId = 0;
  Nio::FriendType FriendType{};
};

struct KickUserNotify : MessageNotify {
  DESCRIBE(KickUserNotify, (MessageNotify), (UserIdToKick, FriendType))

  std::int64_t UserIdToKick = 0;
  Nio::FriendType FriendType{};
};

struct GameInviteAcceptedNotify : MessageNotify {
  DESCRIBE(GameInviteAcceptedNotify, (MessageNotify), (InvitedUserId))

  /// Who has sent the invitation.
  int InvitedUserId = 0;
};

struct GameInviteRejectedNotify : MessageNotify {
  DESCRIBE(GameInviteRejectedNotify, (MessageNotify), (InvitedUserId))

  /// Who has sent the invitation.
  int InvitedUserId = 0;
};

// FriendInviteManager sends this only for a guest, that is, while the player has an inviter.
struct PlayerReadyNotify : EmptyMessageNotify {
  DESCRIBE_BASES(PlayerReadyNotify, EmptyMessageNotify)
};

}  // namespace Plumtide::PlatformClient::Messages::Notify::Friends
