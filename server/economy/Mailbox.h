#pragma once

#include "protocol/common/MailboxCommands.h"
#include "server/core/Module.h"

namespace Plumtide::Server {

class Clubhouse;
class Products;
class Wallet;
struct LetterInfo;

/// The players' mail, and the rewards and deliveries that come with it. The staff and the townspeople write their
/// letters at the moments that the world names.
class Mailbox final : public Module, public ISignInPush {
 public:
  DESCRIBE_BASES(Mailbox, ISignInPush)

  void Initialize() override;
  void PushState(Account& player) override;

  /// Gives the mail its id, and its date if it has none.
  void Send(Account& player, Mail mail);
  /// Sends the bundle to the clubhouse, where the player unpacks it.
  void Deliver(Account& player, std::int64_t bundle) { Send(player, {.Bundle = bundle}); }
  /// The deliveries that the player has yet to unpack.
  static std::size_t WaitingDeliveries(const Account& player);

 private:
  void Claim(Account& player, const Nio::CMailboxClaimAttachment& claim);
  int ClaimOne(Account& player, std::int64_t mailId);
  void Delete(Account& player, const Nio::CMailboxDeleteMail& request, Nio::SMailboxDeleteMail& reply);
  void OnLevelReached(Account& player, int level);
  /// In the language that the player's game speaks, with the friend's name and level where the letter has them.
  Mail Write(const Account& player, int place, const std::string& name = {}, int level = 0) const;
  const LetterInfo& Letter(int place) const;

  Inject<Clubhouse> _clubhouse;
  Inject<Products> _products;
  Inject<Wallet> _wallet;
};

}  // namespace Plumtide::Server
