#pragma once

#include "protocol/common/MailboxCommands.h"
#include "server/core/Module.h"

namespace Plumtide::Server {

class Clubhouse;
class Products;
class Wallet;

/// The players' mail, and the rewards and deliveries that come with it.
class Mailbox final : public Module, public ISignInPush {
 public:
  DESCRIBE_BASES(Mailbox, ISignInPush)

  void Initialize() override;
  void PushState(Account& player) override;

  /// Gives the mail its id and date.
  void Send(Account& player, Mail mail);
  /// Sends the bundle to the clubhouse, where the player unpacks it.
  void Deliver(Account& player, std::int64_t bundle) { Send(player, {.Bundle = bundle}); }

 private:
  void Claim(Account& player, const Nio::CMailboxClaimAttachment& claim);
  int ClaimOne(Account& player, std::int64_t mailId);
  void Delete(Account& player, const Nio::CMailboxDeleteMail& request, Nio::SMailboxDeleteMail& reply);

  Inject<Clubhouse> _clubhouse;
  Inject<Products> _products;
  Inject<Wallet> _wallet;
};

}  // namespace Plumtide::Server
