#pragma once

#include "protocol/game/UserMessages.h"
#include "server/core/Module.h"

namespace Plumtide::Server {

class Products;
class Wallet;

/// Who a player is to the game: levels with their gifts, statistics, and what the player says of themselves.
class Profile final : public Module, public ISignInPush {
 public:
  DESCRIBE_BASES(Profile, ISignInPush)
  static constexpr std::int8_t PlayerSegment = 1;
  static constexpr std::int8_t FriendshipSegment = 2;

  void Initialize() override;
  void PushState(Account& player) override;

 private:
  void Statistics(Account& player, const Nio::Msg::Int& userId);
  void ClaimLevelUpGifts(Account& player, const Nio::Msg& claim);
  void Edit(Account& player, const Nio::CEditProfileScreenInfo& texts);
  void FindUser(Account& player, const Nio::CReqUserId& request);
  /// In coins, at the catalog's prices.
  std::int64_t WorthOf(const Account& player) const;

  Inject<Wallet> _wallet;
  Inject<Products> _products;
};

}  // namespace Plumtide::Server
