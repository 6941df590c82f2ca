/*
 * Keeps letters and deliveries in each account's Mails and pays out what is attached to them. A
 * letter is known by its place in the world's list, counted from 1: the place picks the text,
 * marks the letter as written in the account's LettersWritten, and gives the id of its reward
 * bundle. Sign-in clears out old mail and pushes the whole mailbox, while Send stores and pushes a
 * single new one. Levels announced by the wallet trigger further letters, and claims go back
 * through the wallet and, for deliveries, the clubhouse.
 */
#include "server/economy/Mailbox.h"

#include "platform/text/Strings.h"
#include "server/clubhouse/Clubhouse.h"
#include "server/economy/Products.h"
#include "server/economy/Wallet.h"

namespace Plumtide::Server {
namespace {

using namespace Nio;

// UnknownMail also answers a claim on a mail that exists but carries no reward.
enum Status { Success = 0, UnknownMail = 2, ExpiredMail = 3, AlreadyClaimed = 4 };

constexpr std::int64_t Hour = 60 * 60;

std::string Fill(const std::string& text, const std::string& name, int level) {
  return Replace(Replace(text, "{name}", name), "{level}", std::to_string(level));
}

// A language without a translation gets the English text, so a letter need not be translated
// everywhere.
std::string In(const std::string& language, const OrderedMap<std::string, std::string>& texts,
               const std::string& english) {
  const std::string* text = Find(texts, language);
  return text != nullptr ? *text : english;
}

MailboxMessage ToWire(const Account& player, const Mail& mail) {
  return {.id = mail.Id,
          .title = mail.Title,
          .body = mail.Body,
          .type = mail.Bundle != 0 ? MailboxMessage::MessageType::reward : MailboxMessage::MessageType::news,
          .subtype = MailboxMessage::MessageSubType::none,
          .icon = mail.Icon,
          .createdDate = static_cast<std::int32_t>(mail.CreatedAt),
          .expirationDate = static_cast<std::int32_t>(mail.ExpiresAt),
          .recipient = player.Id,
          .rewardProductId = mail.Bundle,
          .rewardClaimed = mail.Claimed};
}

}  // namespace

void Mailbox::Initialize() {
  _sockets->On(Protocol::C_MAILBOX_CLAIM_ATTACHMENT, this, &Mailbox::Claim);
  _sockets->On(Protocol::C_MAILBOX_DELETE_MAIL, this, &Mailbox::Delete);
  _wallet->LevelReached.Subscribe(this, &Mailbox::OnLevelReached);
}

// Old mail is erased from the account itself, not just left out of the message. This runs before
// the welcome letters are written, so the list sent holds them too.
void Mailbox::PushState(Account& player) {
  // An unpacked delivery has nothing left to show, and an expired letter is gone.
  std::erase_if(player.Mails, [now = Now()](const Mail& mail) {
    // A claimed letter that is no delivery stays readable until it expires or the player deletes
    // it.
    return (mail.Claimed && mail.IsDelivery()) || mail.HasExpired(now);
  });
  // The welcome comes with the rest of the mail, at the first sign-in.
  for (int place = 1; place <= std::ssize(_world->Social.Letters); ++place) {
    // The insert must come last in the condition. Done first, it would mark every letter as
    // written, and the level letters would then never go out.
    if (Letter(place).When == "welcome" && player.LettersWritten.insert(place).second)
      player.Mails.emplace_back(Write(player, place)).Id = player.NextId();
  }
  SMailbox mailbox;
  mailbox.messages.emplace();
  for (const Mail& mail : player.Mails) mailbox.messages->push_back(ToWire(player, mail));
  _sockets->Push(player.Id, mailbox);
}

// The mail is stored before it is pushed, so the next PushState lists it as well. Mails from
// Deliver come without a date and get theirs here; those from Write already have one.
void Mailbox::Send(Account& player, Mail mail) {
  mail.Id = player.NextId();
  if (mail.CreatedAt == 0) mail.CreatedAt = Now();
  SMailboxNewMail arrived;
  arrived.message = ToWire(player, player.Mails.emplace_back(std::move(mail)));
  _sockets->Push(player.Id, arrived);
}

std::size_t Mailbox::WaitingDeliveries(const Account& player) {
  return std::ranges::count_if(player.Mails, [](const Mail& mail) { return mail.IsDelivery() && !mail.Claimed; });
}

// Each id gets its own status, so one refusal does not stop the rest. A rewarded mail named twice
// in one request answers Success and then AlreadyClaimed.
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
  if (mail->HasExpired(Now())) return ExpiredMail;
  // The exchange sets the mark and returns the old value in one step, before anything is given. A
  // second claim therefore stops here and pays nothing.
  if (std::exchange(mail->Claimed, true)) return AlreadyClaimed;
  if (reward->Item != 0) {
    const std::int64_t instance = _wallet->GiveItem(player, reward->Item);
    // Furniture that comes by truck is set up where it belongs, as far as there is room for it.
    if (mail->IsDelivery()) _clubhouse->PlaceDelivered(player, instance);
  }
  // A bundle may hold both an item and amounts, so this is not an alternative to the branch above.
  if (!reward->Gives.empty()) _wallet->Give(player, reward->Gives);
  return Success;
}

// A reward not yet claimed goes with the mail. LettersWritten keeps its entry, so a deleted letter
// is not written again.
void Mailbox::Delete(Account& player, const CMailboxDeleteMail& request, SMailboxDeleteMail& reply) {
  reply.mailId = request.mailId;
  RefuseUnless(std::erase_if(player.Mails, [&](const Mail& mail) { return mail.Id == request.mailId; }) > 0,
               UnknownMail);
}

// A townsperson writes at a level once; every friend who plays hears of each level from the one on that the letter
// names.
void Mailbox::OnLevelReached(Account& player, int level) {
  for (int place = 1; place <= std::ssize(_world->Social.Letters); ++place) {
    const LetterInfo& letter = Letter(place);
    // The level has to match exactly here, while the friends' letters below go out at every level
    // from the named one up and leave no mark.
    if (letter.When == "level" && letter.Level == level && player.LettersWritten.insert(place).second) {
      Send(player, Write(player, place));
    } else if (letter.When == "friendLevel" && level >= letter.Level) {
      for (const auto& [id, state] : player.Buddies) {
        const Account* buddy = _store->Find(id);
        if (state != BuddyState::Confirmed || buddy == nullptr || buddy->IsResident) continue;
        // Find gives only a read-only view, so the account is opened for editing once the checks
        // have passed.
        Account& friendAccount = _store->Edit(id);
        Send(friendAccount, Write(friendAccount, place, player.Name, level));
      }
    }
  }
}

Mail Mailbox::Write(const Account& player, int place, const std::string& name, int level) const {
  const LetterInfo& letter = Letter(place);
  // In the reader's language, also for a reader who is away.
  const std::string& language = player.Language;
  const std::int64_t now = Now();
  // The id is left for the caller to set. A letter that gives nothing gets bundle 0, which ToWire
  // shows as news. With 48 hours it expires 172800 seconds after now; without hours the expiry
  // stays 0.
  return {.Title = Fill(In(language, letter.Titles, letter.Title), name, level),
          .Body = Fill(In(language, letter.Bodies, letter.Body), name, level),
          // The game shows the townsperson whose type the icon names.
          .Icon = letter.From != 0 ? std::to_string(std::ranges::find(_world->Npcs, letter.From, &NpcInfo::Id)->TypeId)
                                   : "",
          .Bundle = letter.Gives.empty() ? 0 : Products::LetterBundle(place),
          .CreatedAt = now,
          .ExpiresAt = letter.Hours > 0 ? now + letter.Hours * Hour : 0};
}

// Place 1 is index 0. A place outside the list throws.
const LetterInfo& Mailbox::Letter(int place) const { return _world->Social.Letters.at(place - 1); }

}  // namespace Plumtide::Server
