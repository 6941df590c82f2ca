#pragma once

#include <map>

#include "server/core/Module.h"
#include "server/economy/Products.h"

namespace Plumtide::Server {

class Mailbox;
class Promotions;
class Wallet;

/// Sells the catalog's furniture, the shop's bundles and what utility items make, for play money or real money.
class Shop final : public Module, public ISignInPush {
 public:
  DESCRIBE_BASES(Shop, ISignInPush)

  void Initialize() override;
  void PushState(Account& player) override;

 private:
  void Buy(Account& player, const Nio::CGameShopBuy& order, Nio::SGameShopBuy& reply);
  /// Tells the player of the sales that have begun again since the shop was last sent.
  void Tick(const Account& player);
  void Charge(Account& player, const Bundle& bundle);
  /// A promotion whose bundle is sold is offered no more.
  void EndPromotionsOf(Account& player, const Bundle& bundle) const;
  /// Trades the store's receipt for a token. The same receipt always gives the same token.
  Json AcceptReceipt(Account& caller, const WebRequest& request);

  Inject<Products> _products;
  Inject<Wallet> _wallet;
  Inject<Mailbox> _mailbox;
  Inject<Promotions> _promotions;
  /// When each player who is signed in last heard of the shop's offers.
  std::map<int, std::int64_t> _toldAt;
};

}  // namespace Plumtide::Server
