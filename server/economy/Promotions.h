#pragma once

#include "server/core/Module.h"
#include "server/core/Settings.h"

namespace Plumtide::Server {

class Wallet;

/// Keeps each player's personal promotions: which the player has been offered, and what the game has said of them.
class Promotions final : public Module {
 public:
  void Initialize() override;

  /// A promotion's bundle is sold only while the player's offer of it stands, and once; any other bundle always.
  bool MaySell(const Account& player, std::int64_t bundle) const;

 private:
  Json Offers(Account& caller, const WebRequest& request);
  Json SetStatus(Account& caller, const WebRequest& request);
  /// How old an account must be before it is offered the promotion.
  int AfterHours(const PromotionInfo& promotion) const;

  Inject<Wallet> _wallet;
  Inject<Settings> _settings;
};

}  // namespace Plumtide::Server
