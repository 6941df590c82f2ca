/*
 * Keeps the players' friend lists: requests, answers, removals, presence and suggestions. A tie is
 * stored twice, in the Buddies of both accounts, with Asking on one side against Asked on the
 * other, or Confirmed on both. Relate writes the two entries, while Remove and a declining Answer
 * erase them together with the request times, so the sides stay in step. Old requests have no
 * timer; they are dropped when PushState or Add looks at the account.
 */
#include "server/social/Buddies.h"

#include <ranges>

#include "platform/text/Numbers.h"
#include "server/economy/Wallet.h"
#include "server/social/Friendships.h"

namespace Plumtide::Server {
namespace {

/// A request that nobody answers is withdrawn after this long, in seconds.
constexpr std::int64_t RequestLifetime = 14 * 24 * 3600;
/// A player has no more requests than this waiting for an answer. Those of residents are answered at once.
constexpr std::int64_t MostWaitingRequests = 20;

using namespace Nio;
using namespace Nio::Protocol;

constexpr unsigned DefaultSuggestions = 25;
/// A game asks for a dozen or two.
constexpr unsigned MostSuggestions = 100;

int AttributesOf(BuddyState state) {
  if (state == BuddyState::Confirmed) return BUDDY_AUTHORIZATION_GRANTED;
  // Asking sets the outgoing flag, since this player sent the request; Asked leaves it out.
  return BUDDY_AUTHORIZATION_REQUIRED | (state == BuddyState::Asking ? BUDDY_AUTHORIZATION_FLAG_OUTGOING : 0);
}

}  // namespace

void Buddies::Initialize() {
  _sockets->On(C_ADD_BUDDY, this, &Buddies::Add);
  _sockets->On(C_ACK_ADD_BUDDY, this, &Buddies::Answer);
  _sockets->On(C_REMOVE_BUDDY, this, &Buddies::Remove);
  // Cancelling a request erases the entry on both sides, just as ending a friendship does.
  _sockets->On(C_CANCEL_AUTHORIZATION_REQUEST, this, &Buddies::Remove);
  _sockets->PlayerLeft.Subscribe(this, &Buddies::AnnouncePresence);
  _web->On("GET users/{user}/friends/suggestion", this, &Buddies::Suggest);
  // Nobody has friends at the provider's stand-in.
  _web->On("POST users/{user}/network/facebook/syncfriends", Json::Object({{"success", true}}));
}

template <class Entry>
Entry Buddies::PresenceOf(const Account& player, const Account& buddy) const {
  Entry entry;
  entry.buddyId = buddy.Id;
  entry.name = buddy.Name;
  entry.experience = buddy.Experience * WireExperience;
  entry.avatarVersion = buddy.AvatarVersion;
  // Only friends learn when somebody is here.
  if (AreFriends(player, buddy.Id)) {
    // LastSeenAt serves both ways: it goes out as onlineSince while the buddy is here and as
    // offlineSince otherwise. For anyone but a friend these fields keep their defaults.
    entry.online = _sockets->IsOnline(buddy.Id);
    (entry.online ? entry.onlineSince : entry.offlineSince) = buddy.LastSeenAt;
  }
  return entry;
}

void Buddies::PushState(Account& player) {
  // Comes first, so that no lapsed request gets into the list.
  ExpireRequests(player);
  SBuddyList list;
  list.addList.emplace();
  list.updateList.emplace();
  list.ignoreList.emplace();
  for (const auto& [id, state] : player.Buddies) {
    const Account& buddy = *_store->Find(id);
    list.addList->push_back({id, buddy.Name, AttributesOf(state)});
    list.updateList->push_back(PresenceOf<SBuddyList::Update>(player, buddy));
  }
  _sockets->Push(player.Id, list);
  AnnouncePresence(player);
}

bool Buddies::AreFriends(const Account& player, std::int64_t other) {
  // Without the range check 4294967297 would be cut down to 1 and match the buddy with id 1.
  const BuddyState* state = std::in_range<int>(other) ? Find(player.Buddies, static_cast<int>(other)) : nullptr;
  return state != nullptr && *state == BuddyState::Confirmed;
}

void Buddies::AnnounceName(const Account& player) {
  SChangeUserName renamed;
  renamed.userId = player.Id;
  renamed.nameNew = player.Name;
  for (const auto& [id, state] : player.Buddies) {
    _sockets->Push(id, renamed);
    _friendships->PushState(_store->Edit(id));
  }
}

// Remove erases the first entry on both sides each time round, until none is left. Stepping
// through the map with an iterator would break, as its entries vanish.
void Buddies::PartWithAll(Account& player) {
  while (!player.Buddies.empty()) Remove(player, Msg::Int(C_REMOVE_BUDDY, player.Buddies.begin()->first));
}

void Buddies::Add(Account& player, const Msg::Str& name) {
  const Account* found = _store->FindByName(OrEmpty(name.value));
  // Has to come before the lookup below. Lapsed requests would count towards the other's waiting
  // ones, and erasing an entry later would leave state pointing at nothing.
  if (found != nullptr && found != &player) ExpireRequests(_store->Edit(found->Id));
  const BuddyState* state = found != nullptr ? Find(player.Buddies, found->Id) : nullptr;
  // Adding somebody who has already asked amounts to accepting, so the checks below are passed
  // over.
  const bool wasAsked = state != nullptr && *state == BuddyState::Asked;
  // The requests that others made count for nothing until they are accepted, so that strangers cannot fill a list.
  const auto isFull = [this](const Account& account) {
    return std::ranges::count_if(account.Buddies, [](const auto& entry) {
             return entry.second != BuddyState::Asked;
           }) >= _world->Social.BuddyLimit;
  };
  const auto isBesieged = [](const Account& account) {
    return std::ranges::count(account.Buddies | std::views::values, BuddyState::Asked) >= MostWaitingRequests;
  };

  if (!wasAsked && isFull(player)) {
    SDeniedAddingBuddy denied;
    denied.max = _world->Social.BuddyLimit;
    denied.numOfBuddies = static_cast<int>(player.Buddies.size());
    denied.userType = player.IsGuest ? "GUEST" : "NONVIP";
    return _sockets->Push(player.Id, denied);
  }
  // The order matters, as found must be known not to be null before it is read. All these cases
  // get the same answer, so the player is not told which one it was.
  if (!wasAsked && (found == nullptr || found == &player || state != nullptr || isFull(*found) || isBesieged(*found))) {
    return _sockets->Push(player.Id, Msg::Str(S_ADD_BUDDY_FAILED, name.value));
  }

  Account& other = _store->Edit(found->Id);
  const bool agreed = wasAsked || other.IsResident;
  Relate(player, other, agreed ? BuddyState::Confirmed : BuddyState::Asking);
}

void Buddies::Answer(Account& player, const CAckAddBuddy& answer) {
  const BuddyState* state = Find(player.Buddies, answer.bid);
  // Only the one who was asked can answer. The asker's own entry is Asking and stops here, so
  // nobody confirms their own request.
  if (state == nullptr || *state != BuddyState::Asked) return;
  Account& other = _store->Edit(answer.bid);
  if (answer.accept) return Relate(player, other, BuddyState::Confirmed);

  player.Buddies.erase(other.Id);
  other.Buddies.erase(player.Id);
  player.BuddyRequestedAt.erase(other.Id);
  other.BuddyRequestedAt.erase(player.Id);
  // The entries are gone by now, so the attributes are given outright instead of coming from
  // AttributesOf.
  PushEntry(player, other, BUDDY_AUTHORIZATION_DECLINED);
  PushEntry(other, player, BUDDY_AUTHORIZATION_DECLINED | BUDDY_AUTHORIZATION_FLAG_OUTGOING);
}

void Buddies::Remove(Account& player, const Msg::Int& other) {
  // Also without an entry: the client may still show one that was declined.
  _sockets->Push(player.Id, Msg::Int(S_REMOVE_BUDDY, other.value));
  if (player.Buddies.erase(other.value) == 0) return;
  player.BuddyRequestedAt.erase(other.value);
  Account& former = _store->Edit(other.value);
  former.Buddies.erase(player.Id);
  former.BuddyRequestedAt.erase(player.Id);
  _sockets->Push(other.value, Msg::Int(S_REMOVE_BUDDY, player.Id));
}

void Buddies::ExpireRequests(Account& player) {
  // Loops over a copy, because Remove erases from player.Buddies.
  for (const auto& [id, state] : std::map(player.Buddies)) {
    if (state == BuddyState::Confirmed) continue;
    // A request from before its time was kept waits from now on.
    const auto [madeAt, isNew] = player.BuddyRequestedAt.try_emplace(id, Now());
    // The lifetime comes to 1209600 seconds. A request stamped just above is about 0 seconds old
    // and stays.
    if (Now() - madeAt->second >= RequestLifetime) Remove(player, Msg::Int(C_REMOVE_BUDDY, id));
  }
}

void Buddies::Relate(Account& player, Account& other, BuddyState state) {
  player.Buddies[other.Id] = state;
  // With Asking, the other side gets Asked; with Confirmed, both sides get Confirmed.
  other.Buddies[player.Id] = state == BuddyState::Asking ? BuddyState::Asked : state;
  for (auto [one, another] : {std::pair(&player, &other), std::pair(&other, &player)}) {
    if (state == BuddyState::Confirmed) {
      one->BuddyRequestedAt.erase(another->Id);
    } else {
      one->BuddyRequestedAt[another->Id] = Now();
    }
  }
  // Pushed only after both entries are written, since PresenceOf reads them to decide whether to
  // tell who is online.
  PushEntry(player, other, AttributesOf(player.Buddies[other.Id]));
  PushEntry(other, player, AttributesOf(other.Buddies[player.Id]));
}

void Buddies::PushEntry(const Account& player, const Account& buddy, int attributes) {
  SAddBuddy entry;
  entry.uid = buddy.Id;
  entry.name = buddy.Name;
  entry.attributes = attributes;
  _sockets->Push(player.Id, entry);
  // The entry wipes what the client knew of the buddy's presence.
  PushPresence(player, buddy);
}

void Buddies::PushPresence(const Account& player, const Account& buddy) {
  if (!_sockets->IsOnline(player.Id)) return;
  _sockets->Push(player.Id, PresenceOf<SUpdateBuddy>(player, buddy));
  // The client makes its friend afresh with every update, and so forgets the level.
  _friendships->PushState(_store->Edit(player.Id));
}

void Buddies::AnnouncePresence(const Account& player) {
  for (const auto& [id, state] : player.Buddies) {
    // The friend is the one who is told and player the one told about, so the two trade places in
    // the call.
    if (state == BuddyState::Confirmed) PushPresence(*_store->Find(id), player);
  }
}

Json Buddies::Suggest(Account& caller, const WebRequest& request) {
  // A missing limit gives 25, and one of 500 is cut to 100.
  const unsigned limit =
      std::min(TryParse<unsigned>(request.Field("limit")).value_or(DefaultSuggestions), MostSuggestions);
  // Buddies also holds open requests, so somebody with one pending is not suggested either.
  const std::vector<const Account*> strangers = _store->Draw(
      limit, [&](const Account& account) { return account.Id != caller.Id && !caller.Buddies.contains(account.Id); });

  Json suggested = Json::Array();
  for (const Account* stranger : strangers) {
    suggested.Add(Json::Object(
        {{"userId", stranger->Id}, {"userName", stranger->Name}, {"gameLevel", _wallet->LevelOf(*stranger)}}));
  }
  return Json::Object({{"suggestedFriends", suggested}});
}

}  // namespace Plumtide::Server
