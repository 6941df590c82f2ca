#include "server/economy/Mailbox.h"

#include "server/clubhouse/Clubhouse.h"
#include "server/economy/Products.h"
#include "server/economy/Wallet.h"

namespace Plumtide::Server {
namespace {

using namespace Nio;

enum Status { Success = 0, UnknownMail = 2, AlreadyClaimed = 4 };

MailboxMessage ToWire(const Account& player, const Mail& mail) {
  return {.id = mail.Id,
          .title = mail.Title,
          .body = mail.Body,
          .type = mail.Bundle != 0 ? MailboxMessage::MessageType::reward : MailboxMessage::MessageType::news,
          .subtype = MailboxMessage::MessageSubType::none,
          .icon = mail.Icon,
          .createdDate = static_cast<std::int32_t>(mail.CreatedAt),
          .recipient = player.Id,
          .rewardProductId = mail.Bundle,
          .rewardClaimed = mail.Claimed};
}

}  // namespace

void Mailbox::Initialize() {
  _sockets->On(Protocol::C_MAILBOX_CLAIM_ATTACHMENT, this, &Mailbox::Claim);
  _sockets->On(Protocol::C_MAILBOX_DELETE_MAIL, this, &Mailbox::Delete);
}

void Mailbox::PushState(Account& player) {
  // An unpacked delivery has nothing left to show.
  std::erase_if(player.Mails, [](const Mail& mail) { return mail.Claimed && mail.Title.empty() && mail.Body.empty(); });
  SMailbox mailbox;
  mailbox.messages.emplace();
  for (const Mail& mail : player.Mails) mailbox.messages->push_back(ToWire(player, mail));
  _sockets->Push(player.Id, mailbox);
}

void Mailbox::Send(Account& player, Mail mail) {
  mail.Id = player.NextId();
  mail.CreatedAt = Now();
  SMailboxNewMail arrived;
  arrived.message = ToWire(player, player.Mails.emplace_back(std::move(mail)));
  _sockets->Push(player.Id, arrived);
}

void Mailbox::Claim(Account& player, const CMailboxClaimAttachment& claim) {
  SMailboxClaimAttachment reply;
  reply.responses.emplace();
  for (const std::int64_t id : OrEmpty(claim.mailIds)) reply.responses->push_back({id, ClaimOne(player, id)});
  _sockets->Push(player.Id, reply);
}

int Mailbox::ClaimOne(Account& player, std::int64_t mailId) {
  const auto mail = std::ranges::find(player.Mails, mailId, &Mail::Id);
  const Bundle* reward = mail != player.Mails.end() ? _products->FindBundle(mail->Bundle) : nullptr;
  if (reward == nullptr) return UnknownMail;
  if (std::exchange(mail->Claimed, true)) return AlreadyClaimed;
  if (reward->Item != 0) {
    const std::int64_t instance = _wallet->GiveItem(player, reward->Item);
    // Furniture that comes by truck is set up where it belongs, as far as there is room for it.
    if (mail->Title.empty() && mail->Body.empty()) _clubhouse->PlaceDelivered(player, instance);
  }
  if (!reward->Gives.empty()) _wallet->Give(player, reward->Gives);
  return Success;
}

void Mailbox::Delete(Account& player, const CMailboxDeleteMail& request, SMailboxDeleteMail& reply) {
  reply.mailId = request.mailId;
  RefuseUnless(std::erase_if(player.Mails, [&](const Mail& mail) { return mail.Id == request.mailId; }) > 0,
               UnknownMail);
}

}  // namespace Plumtide::Server
