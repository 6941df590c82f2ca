/*
 * Translates between the protocol's clubhouse reward messages and those on the bus. Three of the
 * four handlers only copy fields, with each Copy pair naming the source first and the target
 * second. The claim reply has a class of its own because its status must be checked and its payout
 * gathered into one map of currencies. All four are registered together at the end.
 */
#include "clubhouse/rewards/messages/ClubhouseRewardHandlers.h"

#include "clubhouse/rewards/messages/ClubhouseRewardBusMessages.h"
#include "framework/core/logging/PTDLogType.h"
#include "net/handlers/CopyHandler.h"
#include "net/handlers/HandlerInstaller.h"
#include "protocol/game/ClubhouseRewardMessages.h"
#include "ui/bag/IInventoryService.h"

using CV::Framework::PlatformNetClient::Handlers::Copy;
using CV::Framework::PlatformNetClient::Handlers::CopyNotifyHandler;
using CV::Framework::PlatformNetClient::Handlers::CopySyncHandler;
using CV::Framework::PlatformNetClient::Handlers::PlatformSyncHandler;
using CV::Framework::PlatformNetClient::Mappers::HandlerInstaller;
using Plumtide::Services::Clubhouse::ClaimClubhouseRewardStatusCode;
using Plumtide::Services::Clubhouse::SectionReward;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::PlatformClient::Handlers::Sync::Clubhouse::ClubhouseReward {
namespace {

namespace PlumtideProtocol = Nio::PlumtideProtocol;
using Messages::Sync::Clubhouse::ClubhouseReward::ClaimClubhouseRewardSync;
using Messages::Sync::Clubhouse::ClubhouseReward::ClubhouseNewRewardSync;
using Messages::Sync::Clubhouse::ClubhouseReward::ClubhouseRewardsSync;

// An enum can hold a number that none of its members has, so the cast alone proves nothing. A code
// of 2 comes back as WrongRequest, while 7 is logged and becomes Unknown.
ClaimClubhouseRewardStatusCode ConvertToClaimStatusCode(std::int8_t code) {
  const auto status = static_cast<ClaimClubhouseRewardStatusCode>(code);
  if (IsEnumMember(status)) return status;
  CVLog::LogWarning(PTDLogType::Clubhouse, "Unhandled {0} status code: {1}", "S_CLAIM_CLUBHOUSE_REWARD", code);
  return ClaimClubhouseRewardStatusCode::Unknown;
}

/// Entries that stand for the same currency add up. Absurd amounts wrap around.
void AddTo(SectionReward& reward, CurrencyType currency, std::int64_t amount) {
  // A reference into the map, so the sum below is stored without a second lookup.
  std::int64_t& total = reward.Currencies[currency];
  // Signed overflow is undefined in C++, so the sum is made in unsigned arithmetic and cast back.
  // Negative amounts still work: 5 and -2 give 3.
  total = static_cast<std::int64_t>(static_cast<std::uint64_t>(total) + amount);
}

using ClubhouseRewardsSyncHandler =
    CopySyncHandler<ClubhouseRewardsSync, Nio::SClubhouseRewards, PlumtideProtocol::S_CLUBHOUSE_REWARDS,
                    Copy<&Nio::SClubhouseRewards::sectionsRewardsCount, &ClubhouseRewardsSync::SectionsRewardsCount>>;

using NewReward = Nio::SClubhouseNewRewardNotify;

using ClubhouseNewRewardSyncHandler =
    CopySyncHandler<ClubhouseNewRewardSync, NewReward, PlumtideProtocol::S_CLUBHOUSE_NEW_REWARD_NOTIFY,
                    Copy<&NewReward::customizationGroupId, &ClubhouseNewRewardSync::CustomizationGroupId>,
                    Copy<&NewReward::rewardsCount, &ClubhouseNewRewardSync::RewardsCount>>;

class ClaimClubhouseRewardSyncHandler final
    : public PlatformSyncHandler<ClaimClubhouseRewardSync, Nio::SClaimClubhouseReward,
                                 PlumtideProtocol::S_CLAIM_CLUBHOUSE_REWARD> {
  void Handle(const Nio::SClaimClubhouseReward& message) override {
    Send({.StatusCode = ConvertToClaimStatusCode(message.statusCode),
          .CustomizationPlayerGroupId = message.customizationPlayerGroupId,
          .Reward = GetReward(message.reward)});
  }

  // Puts the fixed fields and the collectibles through AddTo alike, since a collectible may map to
  // a currency that is already there. With 10 coins and a collectible of 5 that maps to Coins, the
  // result holds 15 Coins.
  std::optional<SectionReward> GetReward(const std::optional<Nio::SClaimClubhouseReward::Reward>& paid) const {
    // Keeps a reply without a reward distinct from a reward that pays nothing.
    if (!paid) return std::nullopt;
    SectionReward reward{.Exp = paid->exp};
    // Fixed amounts of zero or less make no entry, so the map doesn't name a currency just because
    // the protocol has a field for it.
    if (paid->coins > 0) AddTo(reward, CurrencyType::Coins, paid->coins);
    // The protocol's gems are called Diamonds on this side.
    if (paid->gems > 0) AddTo(reward, CurrencyType::Diamonds, paid->gems);
    if (paid->energy > 0) AddTo(reward, CurrencyType::Energy, paid->energy);
    // OrEmpty lets an absent list pass as an empty one. Entries are added whatever their amount,
    // so one of 0 still puts its currency in the map.
    for (const auto& [id, amount] : Nio::OrEmpty(paid->collectibles)) {
      AddTo(reward, _inventoryService->GetCurrencyType(id), amount);
    }
    return reward;
  }

  // Tells which currency a collectible's id stands for.
  Inject<IInventoryService> _inventoryService;
};

}  // namespace
}  // namespace Plumtide::PlatformClient::Handlers::Sync::Clubhouse::ClubhouseReward

namespace Plumtide::PlatformClient::Handlers::Notify::Clubhouse::ClubhouseReward {
namespace {

namespace PlumtideProtocol = Nio::PlumtideProtocol;

using Messages::Notify::Clubhouse::ClubhouseReward::ClaimClubhouseRewardNotify;

using ClaimClubhouseRewardNotifyHandler =
    CopyNotifyHandler<ClaimClubhouseRewardNotify, Nio::CClaimClubhouseReward,
                      PlumtideProtocol::C_CLAIM_CLUBHOUSE_REWARD,
                      Copy<&ClaimClubhouseRewardNotify::CustomizationPlayerGroupId,
                           &Nio::CClaimClubhouseReward::customizationPlayerGroupId>,
                      Copy<&ClaimClubhouseRewardNotify::RewardAmount, &Nio::CClaimClubhouseReward::claimedCount>>;

}  // namespace
}  // namespace Plumtide::PlatformClient::Handlers::Notify::Clubhouse::ClubhouseReward

namespace Plumtide::Services::Clubhouse {

void BindClubhouseRewardHandlers(Container& container) {
  namespace Sync = PlatformClient::Handlers::Sync::Clubhouse::ClubhouseReward;
  namespace Notify = PlatformClient::Handlers::Notify::Clubhouse::ClubhouseReward;
  // A handler works only if it is listed here; defining its type above doesn't install it.
  HandlerInstaller::InstallBindings<Sync::ClubhouseRewardsSyncHandler, Sync::ClubhouseNewRewardSyncHandler,
                                    Sync::ClaimClubhouseRewardSyncHandler, Notify::ClaimClubhouseRewardNotifyHandler>(
      container);
}

}  // namespace Plumtide::Services::Clubhouse
