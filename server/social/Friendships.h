#pragma once

#include "protocol/game/FriendshipMessages.h"
#include "server/core/Module.h"

namespace Plumtide::Server {

class Products;
class Wallet;

/// How far each friendship has come, with players and with townspeople, and the gifts for its levels. A friend is
/// named by a user id, or by Wallet::FriendIdOf.
class Friendships final : public Module, public ISignInPush {
 public:
  DESCRIBE_BASES(Friendships, ISignInPush)

  void Initialize() override;
  void PushState(Account& player) override;

  bool IsTownsperson(std::int64_t friendId) const;
  /// Adds experience and pushes the result.
  void Deepen(Account& player, std::int64_t friendId, std::int64_t experience);
  Nio::FriendshipData RecordOf(const Account& player, std::int64_t friendId) const;

 private:
  void ClaimGifts(Account& player, const Nio::CFriendshipClaimLevelUpGift& claim,
                  Nio::SFriendshipClaimLevelUpGift& reply);

  Inject<Products> _products;
  Inject<Wallet> _wallet;
};

}  // namespace Plumtide::Server
