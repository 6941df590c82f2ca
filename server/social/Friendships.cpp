/*
 * Holds each friendship's experience and last claimed level in the player's own account, under the
 * friend's id, and pays a bundle for every level gained. Deepen adds experience and ClaimGifts
 * pays for what it has reached, while PushState sends the list at sign-in. RecordOf builds the
 * wire form for both pushes.
 */
#include "server/social/Friendships.h"

#include "server/economy/Products.h"
#include "server/economy/Wallet.h"
#include "server/social/Buddies.h"

namespace Plumtide::Server {
namespace {

using namespace Nio;

constexpr int UnknownFriend = 2;

}  // namespace

void Friendships::Initialize() {
  _sockets->On(PlumtideProtocol::C_FRIENDSHIP_CLAIM_LEVEL_UP_GIFT, this, &Friendships::ClaimGifts);
}

void Friendships::PushState(Account& player) {
  SFriendship all;
  all.friendshipData.emplace();
  for (const auto& [id, friendship] : player.Friendships) {
    // An entry that is neither is left out of the list but stays in the account.
    if (IsTownsperson(id) || Buddies::AreFriends(player, id)) all.friendshipData->push_back(RecordOf(player, id));
  }
  _sockets->Push(player.Id, all);
}

bool Friendships::IsTownsperson(std::int64_t friendId) const {
  return std::ranges::count(_world->Npcs, friendId, Wallet::FriendIdOf) > 0;
}

void Friendships::Deepen(Account& player, std::int64_t friendId, std::int64_t experience) {
  // The first experience with a friend creates the entry, starting from a default Friendship.
  player.Friendships[friendId].Experience += experience;
  SFriendshipUpdate update;
  update.data = RecordOf(player, friendId);
  _sockets->Push(player.Id, update);
}

FriendshipData Friendships::RecordOf(const Account& player, std::int64_t friendId) const {
  const Friendship* known = Find(player.Friendships, friendId);
  // The account is const here, so a friend without an entry reads as a default Friendship and none
  // is added.
  const Friendship friendship = known != nullptr ? *known : Friendship();
  return {friendId, IsTownsperson(friendId) ? FriendType::npc : FriendType::player, friendId,
          friendship.Experience * WireExperience, friendship.LastClaimedLevel};
}

void Friendships::ClaimGifts(Account& player, const CFriendshipClaimLevelUpGift& claim,
                             SFriendshipClaimLevelUpGift& reply) {
  reply.friendType = claim.friendType;
  reply.friendId = claim.friendId;
  // Must precede the lookup below, which would add an entry for whatever id the claim names.
  RefuseUnless(IsTownsperson(claim.friendId) || Buddies::AreFriends(player, claim.friendId), UnknownFriend);
  Friendship& friendship = player.Friendships[claim.friendId];
  // Pays each level once, in order: with level 2 claimed and level 4 reached, it gives the bundles
  // of 3 and 4. Repeating the claim then pays nothing.
  while (friendship.LastClaimedLevel < LevelAt(_world->FriendshipLevels, friendship.Experience)) {
    _wallet->Give(player, *_products->FindBundle(Products::FriendshipBundle(++friendship.LastClaimedLevel)));
  }
  reply.lastClaimedLevel = friendship.LastClaimedLevel;
}

}  // namespace Plumtide::Server
