/*
 * Moves two kinds of gift from giver to wallet. A buddy's gift passes Objection, waits in the
 * recipient's account under an id of that account, and is paid by Claim. The sender's account
 * counts what it sent to each friend that day, and BeginDay must run before those counts are read
 * or raised. Web gifts are a plain list of bundle ids, which WebGifts lists or pays.
 */
#include "server/social/Gifts.h"

#include "protocol/common/SessionCommands.h"
#include "server/economy/Products.h"
#include "server/economy/Wallet.h"
#include "server/social/Buddies.h"
#include "server/social/Friendships.h"

namespace Plumtide::Server {
namespace {

using namespace Nio;

// Sent back for each recipient on its own, so one request can succeed for some and fail for
// others. Claim uses Success too.
enum SendStatus {
  Success = 0,
  MaxNumberSentTotal = 2,
  InvalidGiftTarget = 3,
  MaxNumberPerTarget = 5,
  MaxNumberUnclaimed = 6,
  InvalidProduct = 7
};
// Answers a claim, not a send, so it does not clash with MaxNumberSentTotal, which is also 2.
constexpr std::int8_t UnknownGift = 2;
constexpr std::int64_t SecondsPerDay = 24 * 60 * 60;
/// As a gift's type, and as that of its sender and its recipient.
constexpr int BetweenBuddies = 1;
/// What the game reads of a web gift that waits to be claimed, and of one that it has claimed.
constexpr const char* WebGiftType = "registration";
constexpr const char* WebGiftClaimable = "claim";
constexpr const char* WebGiftClaimed = "claimed";

// The number of whole days in Now(): 172,799 seconds give 1, and 172,800 give 2.
std::int64_t Today() { return Now() / SecondsPerDay; }

void BeginDay(Account& player) {
  // The exchange stores today's number and returns the one before it, so the counts are cleared on
  // the first call of a day and kept on later ones.
  if (std::exchange(player.GiftDay, Today()) != Today()) player.GiftsSent.clear();
}

GiftDto ToWire(const Account& recipient, std::int64_t id, const Gift& gift) {
  return {id, BetweenBuddies, BetweenBuddies, gift.Sender, BetweenBuddies, recipient.Id, gift.Bundle};
}

}  // namespace

void Gifts::Initialize() {
  _sockets->On(Protocol::C_GIFT_SEND, this, &Gifts::Send);
  _sockets->On(Protocol::C_GIFT_CLAIM, this, &Gifts::Claim);
  _web->On("GET users/{user}/gifts", this, &Gifts::WebGifts);
  EverySecond(this, &Gifts::Tick);
}

void Gifts::PushState(Account& player) {
  // Yesterday's counts must be gone before the list is filled.
  BeginDay(player);
  SGiftList list;
  list.unclaimedGifts.emplace();
  for (const auto& [id, gift] : player.Gifts) list.unclaimedGifts->push_back(ToWire(player, id, gift));
  list.numberOfSentByUid.emplace();
  for (const auto& [id, count] : player.GiftsSent) list.numberOfSentByUid->emplace(id, static_cast<std::int8_t>(count));
  // Seconds until the day number changes: at 172,700 the day is 1, so 2 * 86,400 - 172,700 leaves
  // 100.
  list.nextResetInSeconds = (Today() + 1) * SecondsPerDay - Now();
  _sockets->Push(player.Id, list);
}

void Gifts::Tick(const Account& player) {
  // The account is opened for editing only when the day has changed. PushState then sets GiftDay
  // through BeginDay, so the next tick finds nothing to do.
  if (player.GiftDay != Today()) PushState(_store->Edit(player.Id));
}

void Gifts::Send(Account& player, const CGiftSend& request, SGiftSend& reply) {
  BeginDay(player);
  reply.giftStatusCodes.emplace();
  reply.gifts.emplace();
  // Recipients are handled one after another, and each check sees the counts that the earlier ones
  // raised. With one gift left for the day, the first of two friends gets it and the second is
  // answered MaxNumberSentTotal.
  for (const std::int64_t id : OrEmpty(request.recipients)) {
    const int status = Objection(player, id, request.productId);
    // An id that is named twice keeps the status of its first try.
    reply.giftStatusCodes->try_emplace(id, static_cast<std::int8_t>(status));
    if (status != Success) continue;

    Account& recipient = _store->Edit(static_cast<int>(id));
    ++player.GiftsSent[recipient.Id];
    (*reply.gifts)[id] = Hand(recipient, {player.Id, request.productId});
    _friendships->Deepen(player, id, _world->Social.ExperiencePerGift);
    if (!recipient.IsResident) continue;
    // A resident's waiting gifts are dropped, so they do not pile up to UnclaimedGiftLimit and
    // block the next sender.
    recipient.Gifts.clear();
    // The same bundle goes back at once, without Objection, a count in GiftsSent or further
    // experience.
    Hand(player, {recipient.Id, request.productId});
  }
}

int Gifts::Objection(const Account& player, std::int64_t recipient, std::int64_t bundle) const {
  const SocialInfo& rules = _world->Social;
  // Gift bundles are numbered from 1: with five gifts in the rules, GiftBundle(1) to GiftBundle(5)
  // pass.
  if (bundle < Products::GiftBundle(1) || bundle > Products::GiftBundle(static_cast<int>(rules.Gifts.size())))
    return InvalidProduct;
  // Stands before the recipient's account is looked up below, as that result is used without a
  // null check.
  if (!Buddies::AreFriends(player, recipient)) return InvalidGiftTarget;

  int total = 0;
  for (const auto& [id, count] : player.GiftsSent) {
    // Returns from within the loop, so a friend's own limit is reported even when the day's total
    // is reached as well.
    if (id == recipient && count >= rules.GiftsPerFriend) return MaxNumberPerTarget;
    total += count;
  }
  if (total >= rules.GiftsPerDay) return MaxNumberSentTotal;
  // Counts what waits from all senders, not just from this player.
  return std::ssize(_store->Find(recipient)->Gifts) >= rules.UnclaimedGiftLimit ? MaxNumberUnclaimed : Success;
}

// Stores the gift before announcing it, and returns the same wire form for the sender's reply.
// Limits are the caller's concern.
GiftDto Gifts::Hand(Account& recipient, const Gift& gift) {
  const std::int64_t id = recipient.NextId();
  recipient.Gifts[id] = gift;
  SGiftNotify arrived;
  arrived.gift = ToWire(recipient, id, gift);
  _sockets->Push(recipient.Id, arrived);
  return *arrived.gift;
}

void Gifts::Claim(Account& player, const CGiftClaim& claim, SGiftClaim& reply) {
  reply.statusCodes.emplace();
  for (const std::int64_t id : OrEmpty(claim.giftIds)) {
    // Taking the entry out before paying means that an id repeated in the claim finds nothing and
    // is not paid twice. The extracted node keeps the gift alive for the lines below.
    const auto gift = player.Gifts.extract(id);
    const Bundle* content = gift ? _products->FindBundle(gift.mapped().Bundle) : nullptr;
    if (content != nullptr) _wallet->Give(player, *content);
    reply.statusCodes->try_emplace(id, content != nullptr ? std::int8_t{Success} : UnknownGift);
  }
}

void Gifts::GrantOnWeb(Account& player, std::int64_t bundle) {
  player.WebGifts.push_back(bundle);
  Nio::SWebCommand reload;
  // The command names no bundle: the game learns what was granted by asking WebGifts.
  reload.cmd = Json::Object({{"action", "reloadGifts"}}).Dump();
  _sockets->Push(player.Id, reload);
}

// "noClaim" 0 claims them all, and pays them at once.
Json Gifts::WebGifts(Account& player, const WebRequest& request) {
  // Any other value, or no such field, only lists the gifts and leaves them waiting.
  const bool claims = request.Field("noClaim") == "0";
  Json gifts = Json::Array();
  for (const std::int64_t id : player.WebGifts) {
    const Bundle* content = _products->FindBundle(id);
    if (claims && content != nullptr) _wallet->Give(player, *content);
    gifts.Add(Json::Object({{"type", WebGiftType},
                            {"giftType", WebGiftClaimable},
                            {"bundleId", id},
                            {"giftResult", claims ? WebGiftClaimed : ""}}));
  }
  // Waits until the loop over this list is done, and keeps a second claim from paying again.
  if (claims) player.WebGifts.clear();
  return Json::Object({{"gifts", gifts}});
}

}  // namespace Plumtide::Server
