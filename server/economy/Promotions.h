#pragma once

#include "server/core/Module.h"

namespace Plumtide::Server {

class Wallet;

/// Keeps each player's personal promotions: which the player has been offered, and what the game has said of them.
class Promotions final : public Module {
 public:
  void Initialize() override;

 private:
  Json Offers(Account& caller, const WebRequest& request);
  Json SetStatus(Account& caller, const WebRequest& request);

  Inject<Wallet> _wallet;
};

}  // namespace Plumtide::Server
