/*
 * Lets furnished sections earn rewards over time and pays them out when the player claims them.
 * Count does the arithmetic, moving a section's waiting rewards and its stored time together.
 * PushState and CatchUp run it on the account itself, while Tick tries it on copies and calls
 * CatchUp once something is due. Whoever puts the first item into an empty section needs CatchUp
 * before that, since Tick may have left the stored time old and the empty time would then earn
 * rewards.
 */
#include "server/clubhouse/SectionRewards.h"

#include "server/clubhouse/Clubhouse.h"
#include "server/economy/Wallet.h"

namespace Plumtide::Server {
namespace {

using namespace Nio;

constexpr int WrongRequest = 2;

}  // namespace

void SectionRewards::Initialize() {
  _sockets->On(PlumtideProtocol::C_CLAIM_CLUBHOUSE_REWARD, this, &SectionRewards::Claim);
  EverySecond(this, &SectionRewards::Tick);
}

void SectionRewards::PushState(Account& player) {
  SClubhouseRewards waiting;
  waiting.sectionsRewardsCount.emplace();
  for (auto& [type, section] : player.Sections) {
    Count(section);
    if (section.WaitingRewards > 0)
      waiting.sectionsRewardsCount->emplace(Clubhouse::SectionRecordId(type), section.WaitingRewards);
  }
  _sockets->Push(player.Id, waiting);
}

bool SectionRewards::Count(BuiltSection& section) const {
  const StartInfo::RoomRewards& rules = _world->Start.SectionRewards;
  const std::int64_t room = section.Placed.empty() ? 0 : std::max(rules.LimitPerSection - section.WaitingRewards, 0);
  const std::int64_t earned =
      std::clamp<std::int64_t>((Now() - section.RewardsCountedAt) / rules.SecondsPerReward, 0, room);
  section.WaitingRewards += static_cast<int>(earned);
  // Time is used up in whole rewards: at 60 seconds a reward, 150 seconds earn 2, move the time on
  // by 120 and leave 30 for the next. Once the room is used up the rest is dropped, so a full or
  // empty section saves up no time.
  section.RewardsCountedAt = earned == room ? Now() : section.RewardsCountedAt + earned * rules.SecondsPerReward;
  return earned > 0;
}

void SectionRewards::CatchUp(Account& player) {
  for (auto& [type, section] : player.Sections) {
    if (!Count(section)) continue;
    SClubhouseNewRewardNotify earned;
    earned.customizationGroupId = Clubhouse::SectionRecordId(type);
    earned.rewardsCount = section.WaitingRewards;
    _sockets->Push(player.Id, earned);
  }
}

void SectionRewards::Tick(const Account& player) {
  // The entry is a copy, so Count can change it without touching the account.
  const auto isDue = [this](auto entry) { return Count(entry.second); };
  if (std::ranges::any_of(player.Sections, isDue)) CatchUp(_store->Edit(player.Id));
}

void SectionRewards::Claim(Account& player, const CClaimClubhouseReward& claim, SClaimClubhouseReward& reply) {
  reply.customizationPlayerGroupId = claim.customizationPlayerGroupId;
  const auto entry = std::ranges::find(player.Sections, claim.customizationPlayerGroupId,
                                       [](const auto& built) { return Clubhouse::SectionRecordId(built.first); });
  RefuseUnless(
      entry != player.Sections.end() && claim.claimedCount > 0 && claim.claimedCount <= entry->second.WaitingRewards,
      WrongRequest);
  // A full room starts to count from now.
  if (entry->second.WaitingRewards >= _world->Start.SectionRewards.LimitPerSection)
    entry->second.RewardsCountedAt = Now();
  // Comes after the check for a full room, which needs the old count: with a limit of 5, claiming
  // 2 leaves 3, which no longer looks full.
  entry->second.WaitingRewards -= claim.claimedCount;

  const StartInfo::RoomRewards& rules = _world->Start.SectionRewards;
  const Amounts amounts = rules.Reward * claim.claimedCount;
  _wallet->Give(player, amounts, rules.Experience * claim.claimedCount);

  auto& reward = reply.reward.emplace(
      SClaimClubhouseReward::Reward{.exp = rules.Experience * claim.claimedCount * WireExperience});
  reward.collectibles.emplace();
  for (const auto& [name, count] : amounts) {
    if (name == "Coins") reward.coins = count;
    if (name == "Diamonds") reward.gems = count;
    if (name == "Energy") reward.energy = count;
    if (const CurrencyInfo& currency = _world->Currency(name); currency.IsComponent())
      reward.collectibles->emplace(currency.Id, count);
  }
}

}  // namespace Plumtide::Server
