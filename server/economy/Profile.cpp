/*
 * Tells the client who a player is and lets players change what they say of themselves. Sign-in
 * pushes the level tables and the player's own record; after that, each handler answers a request
 * from the account's data. Level gifts are bundles whose ids follow from the level, so the table
 * sent here and the claim that pays them both rely on the ids that Products builds.
 */
#include "server/economy/Profile.h"

#include <ranges>

#include "platform/text/Strings.h"
#include "protocol/common/LevelCommands.h"
#include "protocol/common/PlayerCommands.h"
#include "server/economy/Products.h"
#include "server/economy/Wallet.h"

namespace Plumtide::Server {
namespace {

using namespace Nio;
using namespace Nio::Protocol;

// Counted in UTF-16 units, not bytes.
constexpr std::size_t LongestProfileText = 200;
constexpr int LatestItemsShown = 5;

// giftOf turns a level into the id of its gift bundle, so one function serves both the player's
// levels and the friendship levels.
Segment SegmentOf(std::int8_t id, const std::vector<LevelInfo>& levels, std::int64_t (*giftOf)(int level)) {
  Segment segment{.id = id, .settings = std::vector<Segment::Settings>(), .levels = std::vector<Level>()};
  for (const LevelInfo& level : levels) {
    segment.levels->push_back({.num = static_cast<std::int16_t>(level.Level),
                               .exp = level.Experience,
                               .settings = {{Level::Settings{.levelUpGift = giftOf(level.Level)}}}});
  }
  return segment;
}

}  // namespace

void Profile::Initialize() {
  _sockets->On(C_STATISTICS, this, &Profile::Statistics);
  _sockets->On(C_CLAIM_LEVEL_UP_GIFT, this, &Profile::ClaimLevelUpGifts);
  _sockets->On(PlumtideProtocol::C_EDIT_PROFILE_SCREEN_INFO, this, &Profile::Edit);
  _sockets->On(PlumtideProtocol::C_REQ_USER_ID, this, &Profile::FindUser);
}

// The level tables go out ahead of the player's record, which names one of their segments.
// Experience is stored in whole points and scaled by WireExperience only on its way out.
void Profile::PushState(Account& player) {
  SLpsData levels;
  levels.segments = {
      {PlayerSegment, SegmentOf(PlayerSegment, _world->Levels, Products::LevelBundle)},
      {FriendshipSegment, SegmentOf(FriendshipSegment, _world->FriendshipLevels, Products::FriendshipBundle)}};
  _sockets->Push(player.Id, levels);

  SAddPlayer self;
  self.info = {.uid = player.Id,
               .name = player.Name,
               .balance = Wallet::Balance(player, "Coins"),
               .guest = player.IsGuest,
               .exp = player.Experience * WireExperience,
               .avatarVersion = player.AvatarVersion,
               .energy = static_cast<int>(Wallet::Balance(player, "Energy")),
               .gems = static_cast<int>(Wallet::Balance(player, "Diamonds")),
               .levelProgressionSegment = PlayerSegment};
  _sockets->Push(player.Id, self);
}

// The answer goes to the player who asked, about the account they named. An unknown id is answered
// too, with no statistics in it.
void Profile::Statistics(Account& player, const Msg::Int& userId) {
  SStatistics answer;
  answer.uid = userId.value;
  auto& stats = answer.stats.emplace();
  if (const Account* subject = _store->Find(userId.value)) {
    for (const auto& [key, count] : subject->Counters) stats[key] = std::to_string(count);
    // Later writes win: a profile text replaces a counter of the same key, and the computed values
    // below replace both.
    for (const auto& [key, text] : subject->ProfileTexts) stats[key] = text;
    stats[STAT_EXPERIENCE] = std::to_string(subject->Experience * WireExperience);
    stats[STAT_LAST_CLAIMED_LEVEL] = std::to_string(subject->LastClaimedLevel);
    stats[STAT_PLUMTIDE_ITEMS_OWNED] = std::to_string(subject->Items.size());
    stats[STAT_PLUMTIDE_ESTIMATED_WORTH] = std::to_string(WorthOf(*subject));

    std::vector<std::string> latest;
    // Takes up to five entries from the end of Items, the last one first. Without items the
    // statistic is left out.
    for (const auto& [instance, item] : subject->Items | std::views::reverse | std::views::take(LatestItemsShown))
      latest.push_back(std::to_string(item));
    if (!latest.empty()) stats[STAT_PLUMTIDE_LAST_5_OBTAINED_ITEMS] = Join(latest, ",");
  }
  _sockets->Push(player.Id, answer);
}

// Everything that is neither Coins nor Diamonds counts as a material. A piece priced at 500 Coins,
// 2 Diamonds and 3 of a material is worth 500 + 200 + 240 = 940. Items without a catalog bundle
// add nothing, nor does a price in real money.
std::int64_t Profile::WorthOf(const Account& player) const {
  constexpr std::int64_t coinsPerDiamond = 100;
  constexpr std::int64_t coinsPerMaterial = 80;
  std::int64_t worth = 0;
  for (const auto& [instance, item] : player.Items) {
    const Bundle* bundle = _products->FindBundle(Products::CatalogBundle(item));
    if (bundle == nullptr) continue;
    for (const auto& [currency, count] : bundle->Price)
      worth += count * (currency == "Coins" ? 1 : currency == "Diamonds" ? coinsPerDiamond : coinsPerMaterial);
  }
  return worth;
}

void Profile::ClaimLevelUpGifts(Account& player, const Msg&) {
  // Catches up on every unclaimed level: from 3 claimed at level 5 it gives the gifts of 4 and 5
  // and answers 5. The level is read anew each round, so one gained through a gift is paid as
  // well. The count rises before the gift is given.
  while (player.LastClaimedLevel < _wallet->LevelOf(player)) {
    _wallet->Give(player, *_products->FindBundle(Products::LevelBundle(++player.LastClaimedLevel)));
  }
  _sockets->Push(player.Id, Msg::Int(S_LEVEL_UP_GIFT_CLAIMED, player.LastClaimedLevel));
}

void Profile::Edit(Account& player, const CEditProfileScreenInfo& texts) {
  for (const auto& [key, text] : {std::pair{STAT_PLUMTIDE_ABOUT_ME, texts.aboutMe},
                                  {STAT_PLUMTIDE_CLUBHOUSE_NAME, texts.clubhouseName},
                                  {STAT_PLUMTIDE_CUP_NAME, texts.cupName}}) {
    // A text missing from the request leaves the stored one alone, while an empty one replaces it.
    // The cut is made in UTF-16, so 200 accented letters fit although they take more bytes in
    // UTF-8.
    if (text) player.ProfileTexts[key] = FromUtf16(ToUtf16(*text).substr(0, LongestProfileText));
  }
}

// A name that nobody has is answered with id 0, and the name is sent back as it was asked.
void Profile::FindUser(Account& player, const CReqUserId& request) {
  const Account* found = _store->FindByName(OrEmpty(request.name));
  SAckUserId answer;
  answer.name = request.name;
  answer.userId = found != nullptr ? found->Id : 0;
  _sockets->Push(player.Id, answer);
}

}  // namespace Plumtide::Server
