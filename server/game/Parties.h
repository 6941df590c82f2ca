#pragma once

#include <map>

#include "protocol/game/LobbyMessages.h"
#include "protocol/game/PartyMessages.h"
#include "server/core/Module.h"

namespace Plumtide::Server {

class Friendships;
class Rounds;

/// The friends whom a player invites to a round. Townspeople and residents always come, and bots stand in for them.
class Parties final : public Module, public ISignInPush {
 public:
  DESCRIBE_BASES(Parties, ISignInPush)

  void Initialize() override;
  void PushState(Account& player) override;

  /// Takes the player out of the party that they have joined, and breaks up their own.
  void Leave(int userId);
  /// Takes the player out of the party that they have joined, if any.
  void LeaveHost(int userId);
  /// The owner of the party that the player has joined, or 0.
  int HostOf(int userId) const;
  /// The real players who have joined the owner's party.
  std::vector<int> GuestsOf(int owner) const;
  std::vector<Nio::SEnterLobby::TeamMember> TownspeopleOf(int owner) const;
  /// The members for whom bots play in the parties of these players.
  std::vector<std::int64_t> StandInsOf(const std::vector<int>& players) const;
  /// Those of the player's party who are their friends, and at the table with these players.
  std::vector<std::int64_t> CompanionsOf(const Account& player, const std::vector<int>& players) const;

 private:
  enum Status : std::int8_t { Joined, Ready, Invited };

  struct Member {
    bool IsGuest() const { return !IsStandIn && State != Invited; }

    Nio::FriendType Type{};
    std::int64_t Id = 0;
    bool IsStandIn = false;
    Status State = Invited;
  };

  void Invite(Account& player, const Nio::CGameInviteSend& request, Nio::SGameInviteSend& reply);
  void Accept(Account& player, const Nio::CGameInviteAccept& answer);
  void Decline(Account& player, const Nio::CGameInviteDecline& answer);
  void SetReady(Account& player, const Nio::Msg& request);
  void Kick(Account& player, const Nio::CGameInviteKick& request);
  void LeaveOnRequest(Account& player, const Nio::Msg& request);
  void OnPlayerLeft(Account& player);

  static Nio::SUpdateTeamMember UpdateOf(const Member& member);
  void Add(int owner, const Member& member);
  void SetState(int owner, std::int64_t id, Status state);
  void Remove(int owner, std::int64_t id);
  void RemovePlayers(int owner);
  void Broadcast(int owner, const Nio::Msg& message);
  const std::vector<Member>& MembersOf(std::int64_t owner) const;
  /// Null if there is none.
  const Member* FindMember(std::int64_t owner, std::int64_t id) const;

  Inject<Friendships> _friendships;
  Inject<Rounds> _rounds;
  /// By owner.
  std::map<std::int64_t, std::vector<Member>> _parties;
};

}  // namespace Plumtide::Server
