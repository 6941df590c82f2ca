#pragma once

#include "protocol/game/UserMessages.h"
#include "server/core/Module.h"

namespace Plumtide::Server {

class Clubhouse;
class Mailbox;
class Products;
class Wallet;

/// Makes new accounts, settles the residents, and pays the steps of the tutorial.
class Newcomers final : public Module {
 public:
  void Initialize() override;

  /// A guest with the starting balances. Without a name it gets one from its id. Refused with 503 when more new
  /// accounts were made of late than the players of one machine ever make.
  Account& Create(std::string name = "");
  /// Pays what the tutorial's step gives, and sends its vault, unless the step was paid before. Refuses, with
  /// status 2, a step whose price the player cannot pay.
  bool PayTutorialStep(Account& player, const std::string& step);
  /// Puts the player where one stands who has played the tutorial up to `stage`: that stage stored as the one to play,
  /// every stage before it paid, and what the player did in them on the wire done too (the bingo hall built after
  /// "SectionUnlocking", the table set bought, unpacked and placed after "Catalog"). "Completed" is after all of them.
  void PlaceInTutorial(Account& player, std::string_view stage);

 private:
  void SkipTutorial(Account& player);
  void PlayOffScreen(Account& player, std::string_view stage);
  void Settle(const std::string& resident);
  void TakeAllowance();
  void ClaimTutorialStep(Account& player, const Nio::CClaimTutorialReward& claim, Nio::SClaimTutorialReward& reply);

  Inject<Settings> _settings;
  Inject<Products> _products;
  Inject<Wallet> _wallet;
  Inject<Clubhouse> _clubhouse;
  Inject<Mailbox> _mailbox;
  /// The new accounts that may be made now, which grows back with time.
  double _allowance = 0;
  Seconds _allowanceCountedAt{};
  bool _isRefusing = false;
};

}  // namespace Plumtide::Server
