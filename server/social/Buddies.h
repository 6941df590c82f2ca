#pragma once

#include "protocol/common/BuddyCommands.h"
#include "server/core/Module.h"

namespace Plumtide::Server {

class Friendships;
class Wallet;

/// The players' buddy lists: requests and their answers, presence, and suggestions.
class Buddies final : public Module, public ISignInPush {
 public:
  DESCRIBE_BASES(Buddies, ISignInPush)

  void Initialize() override;
  void PushState(Account& player) override;

  static bool AreFriends(const Account& player, std::int64_t other);
  void AnnounceName(const Account& player);
  void PartWithAll(Account& player);

 private:
  void Add(Account& player, const Nio::Msg::Str& name);
  void Answer(Account& player, const Nio::CAckAddBuddy& answer);
  void Remove(Account& player, const Nio::Msg::Int& other);
  Json Suggest(Account& caller, const WebRequest& request);

  void Relate(Account& player, Account& other, BuddyState state);
  /// Parts the two, and tells both.
  void Part(Account& player, int other);
  /// Withdraws the requests of the player's, in either direction, that have waited too long.
  void ExpireRequests(Account& player);
  void PushEntry(const Account& player, const Account& buddy, int attributes);
  void PushPresence(const Account& player, const Account& buddy);
  void AnnouncePresence(const Account& player);
  /// Fills in what the list's entry and the single update have in common.
  template <class Entry>
  Entry PresenceOf(const Account& player, const Account& buddy) const;

  Inject<Friendships> _friendships;
  Inject<Wallet> _wallet;
};

}  // namespace Plumtide::Server
