#pragma once

#include "protocol/common/GiftCommands.h"
#include "server/core/Module.h"

namespace Plumtide::Server {

class Friendships;
class Products;
class Wallet;

/// The small gifts that friends send each other every day, of which a resident sends one back; and the gifts granted on
/// the web, which the game fetches and claims through the web API.
class Gifts final : public Module, public ISignInPush {
 public:
  DESCRIBE_BASES(Gifts, ISignInPush)

  void Initialize() override;
  void PushState(Account& player) override;
  /// Tells the game, if it is online, to fetch its web gifts.
  void GrantOnWeb(Account& player, std::int64_t bundle);

 private:
  void Tick(const Account& player);
  void Send(Account& player, const Nio::CGiftSend& request, Nio::SGiftSend& reply);
  int Objection(const Account& player, std::int64_t recipient, std::int64_t bundle) const;
  Nio::GiftDto Hand(Account& recipient, const Gift& gift);
  void Claim(Account& player, const Nio::CGiftClaim& claim, Nio::SGiftClaim& reply);
  Json WebGifts(Account& player, const WebRequest& request);

  Inject<Products> _products;
  Inject<Wallet> _wallet;
  Inject<Friendships> _friendships;
};

}  // namespace Plumtide::Server
