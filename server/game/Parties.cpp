#include "server/game/Parties.h"

#include "server/game/Rounds.h"
#include "server/social/Buddies.h"
#include "server/social/Friendships.h"

namespace Plumtide::Server {
namespace {

using namespace Nio;

enum InviteStatus { InvalidTarget = 2, TeamSizeLimit = 3 };
constexpr std::int8_t InvalidTeam = 0;
constexpr std::int8_t AcceptedInLobby = 1;

constexpr std::size_t MostMembers = 3;
constexpr Seconds StandInsAnswerAfter = 1s;

}  // namespace

void Parties::Initialize() {
  using namespace PlumtideProtocol;
  _sockets->On(C_GAME_INVITE_SEND, this, &Parties::Invite);
  _sockets->On(C_GAME_INVITE_ACCEPT, this, &Parties::Accept);
  _sockets->On(C_GAME_INVITE_DECLINE, this, &Parties::Decline);
  _sockets->On(C_READY, this, &Parties::SetReady);
  _sockets->On(C_GAME_INVITE_KICK, this, &Parties::Kick);
  _sockets->On(C_GAME_INVITE_LEFT_PARTY, this, &Parties::LeaveOnRequest);
  _sockets->PlayerLeft.Subscribe(this, &Parties::OnPlayerLeft);
}

void Parties::PushState(Account& player) {
  // A party lasts no longer than its players' sessions, nor than this server: the one that the game still shows from
  // before is gone, save the townspeople who wait in the player's own.
  _sockets->Push(player.Id, Msg(PlumtideProtocol::S_TEAM_KICKED));
  for (const Member& member : MembersOf(player.Id)) _sockets->Push(player.Id, UpdateOf(member));
}

const std::vector<Parties::Member>& Parties::MembersOf(std::int64_t owner) const {
  static const std::vector<Member> nobody;
  const auto* members = Find(_parties, owner);
  return members != nullptr ? *members : nobody;
}

const Parties::Member* Parties::FindMember(std::int64_t owner, std::int64_t id) const {
  const std::vector<Member>& members = MembersOf(owner);
  const auto found = std::ranges::find(members, id, &Member::Id);
  return found == members.end() ? nullptr : &*found;
}

SUpdateTeamMember Parties::UpdateOf(const Member& member) {
  SUpdateTeamMember update;
  update.type = member.Type;
  update.friendId = member.Id;
  update.status = member.State;
  return update;
}

int Parties::HostOf(int userId) const {
  for (const auto& [owner, members] : _parties) {
    const Member* member = FindMember(owner, userId);
    if (member != nullptr && member->IsGuest()) return static_cast<int>(owner);
  }
  return 0;
}

std::vector<int> Parties::GuestsOf(int owner) const {
  std::vector<int> guests;
  for (const Member& member : MembersOf(owner)) {
    if (member.IsGuest()) guests.push_back(static_cast<int>(member.Id));
  }
  return guests;
}

std::vector<SEnterLobby::TeamMember> Parties::TownspeopleOf(int owner) const {
  std::vector<SEnterLobby::TeamMember> townspeople;
  for (const Member& member : MembersOf(owner)) {
    if (member.Type == FriendType::npc) townspeople.push_back({member.Type, member.Id, AcceptedInLobby});
  }
  return townspeople;
}

std::vector<std::int64_t> Parties::StandInsOf(const std::vector<int>& players) const {
  std::vector<std::int64_t> standIns;
  for (const int owner : players) {
    for (const Member& member : MembersOf(owner)) {
      if (member.IsStandIn && std::ranges::count(standIns, member.Id) == 0) standIns.push_back(member.Id);
    }
  }
  return standIns;
}

std::vector<std::int64_t> Parties::CompanionsOf(const Account& player, const std::vector<int>& players) const {
  const int owner = HostOf(player.Id) != 0 ? HostOf(player.Id) : player.Id;
  if (std::ranges::count(players, owner) == 0) return {};

  std::vector<std::int64_t> companions = StandInsOf({owner});
  companions.push_back(owner);
  for (const int guest : GuestsOf(owner)) {
    if (std::ranges::count(players, guest) > 0) companions.push_back(guest);
  }
  std::erase_if(companions,
                [&](std::int64_t id) { return !_friendships->IsTownsperson(id) && !Buddies::AreFriends(player, id); });
  return companions;
}

void Parties::Invite(Account& player, const CGameInviteSend& request, SGameInviteSend& reply) {
  reply.friendType = request.friendType;
  reply.friendId = request.friendId;
  Member member{.Type = request.friendType, .Id = request.friendId, .IsStandIn = true};
  if (member.Type == FriendType::npc) {
    RefuseUnless(_friendships->IsTownsperson(member.Id), InvalidTarget);
  } else {
    RefuseUnless(member.Type == FriendType::player && Buddies::AreFriends(player, member.Id), InvalidTarget);
    const Account& invitee = *_store->Find(member.Id);
    member.IsStandIn = invitee.IsResident;
    RefuseUnless(invitee.IsResident || _sockets->IsOnline(invitee.Id), InvalidTarget);
    // Their round takes them out of any party when it ends: they would be shown as coming, and never come.
    RefuseUnless(!_rounds->IsPlaying(invitee.Id), InvalidTarget);
  }
  RefuseUnless(HostOf(player.Id) == 0, InvalidTarget);
  RefuseUnless(FindMember(player.Id, member.Id) != nullptr || MembersOf(player.Id).size() < MostMembers, TeamSizeLimit);
  _store->AfterCommit({this, [this, owner = player.Id, member] { Add(owner, member); }});
}

void Parties::Add(int owner, const Member& member) {
  if (FindMember(owner, member.Id) == nullptr) _parties[owner].push_back(member);
  SetState(owner, member.Id, Invited);
  if (member.IsStandIn) {
    After(StandInsAnswerAfter, {this, [=, this] { SetState(owner, member.Id, Ready); }}, TimeKind::Unscaled);
    return;
  }
  SGameInvite invitation;
  invitation.inviterUid = owner;
  _sockets->Push(static_cast<int>(member.Id), invitation);
}

void Parties::Accept(Account& player, const CGameInviteAccept& answer) {
  if (FindMember(answer.inviterUid, player.Id) == nullptr) {
    SGameInviteError error;
    error.statusCode = InvalidTeam;
    error.inviteeUid = answer.inviterUid;
    _sockets->Push(player.Id, error);
    // The game took the inviter for its host on accepting, and would wait for them as a guest: it is in no party now,
    // as a player who accepts leaves the one they were in.
    Leave(player.Id);
    return _sockets->Push(player.Id, Msg(PlumtideProtocol::S_TEAM_KICKED));
  }
  const auto owner = static_cast<int>(answer.inviterUid);
  if (HostOf(player.Id) == owner) return;
  Leave(player.Id);
  // The game says it is ready with its purchase, or on accepting while it has no cards: cards bought before the
  // invitation, in the player's own lobby, made them ready already.
  SetState(owner, player.Id, player.Ticket ? Ready : Joined);

  STeamMembers party;
  party.members = {{.type = FriendType::player, .uid = owner, .status = Ready}};
  for (const Member& member : MembersOf(owner)) party.members->push_back({member.Type, member.Id, member.State});
  _sockets->Push(player.Id, party);
}

void Parties::Decline(Account& player, const CGameInviteDecline& answer) {
  if (FindMember(answer.inviterUid, player.Id) != nullptr) Remove(static_cast<int>(answer.inviterUid), player.Id);
}

void Parties::SetReady(Account& player, const Msg&) { SetState(HostOf(player.Id), player.Id, Ready); }

void Parties::Kick(Account& player, const CGameInviteKick& request) {
  if (FindMember(player.Id, request.uidToKick) != nullptr) return Remove(player.Id, request.uidToKick);
  // The client still shows the townspeople of the party before, until its next cards invite them again.
  SRemoveTeamMember removal;
  removal.type = request.type;
  removal.friendId = request.uidToKick;
  _sockets->Push(player.Id, removal);
}

void Parties::LeaveOnRequest(Account& player, const Msg&) { Leave(player.Id); }

void Parties::Leave(int userId) {
  LeaveHost(userId);
  // The townspeople go without a word: the client remembers them, to invite them again.
  RemovePlayers(userId);
  _parties.erase(userId);
}

void Parties::LeaveHost(int userId) { Remove(HostOf(userId), userId); }

void Parties::OnPlayerLeft(Account& player) {
  for (const auto& [owner, members] : _parties) Remove(static_cast<int>(owner), player.Id);
  // The townspeople wait for the player to come back.
  RemovePlayers(player.Id);
}

void Parties::SetState(int owner, std::int64_t id, Status state) {
  if (FindMember(owner, id) == nullptr) return;
  Member& member = *std::ranges::find(_parties.at(owner), id, &Member::Id);
  member.State = state;
  Broadcast(owner, UpdateOf(member));
}

void Parties::Remove(int owner, std::int64_t id) {
  const Member* member = FindMember(owner, id);
  if (member == nullptr) return;
  if (member->IsGuest()) _sockets->Push(static_cast<int>(id), Msg(PlumtideProtocol::S_TEAM_KICKED));
  SRemoveTeamMember removal;
  removal.type = member->Type;
  removal.friendId = id;
  std::erase_if(_parties.at(owner), [id](const Member& other) { return other.Id == id; });
  Broadcast(owner, removal);
}

void Parties::RemovePlayers(int owner) {
  for (const Member& member : std::vector(MembersOf(owner))) {
    if (member.Type == FriendType::player) Remove(owner, member.Id);
  }
}

void Parties::Broadcast(int owner, const Msg& message) {
  _sockets->Push(owner, message);
  for (const int guest : GuestsOf(owner)) _sockets->Push(guest, message);
}

}  // namespace Plumtide::Server
