/*
 * Keeps the bubbles over a section's spots in step with the reward counts the server sends, and
 * claims them one bubble at a time. Both count syncs end in SetSectionReward, which compares the
 * server's total with the sum of the bubbles and works on the difference. A claim sends the
 * bubble's amount and ends with the reply or a timeout, whichever comes first.
 */
#include "clubhouse/rewards/SectionRewardService.h"

#include "engine/connection/ProjectSignals.h"
#include "framework/core/logging/PTDLogType.h"
#include "platform/core/Random.h"

using Plumtide::PlatformClient::Messages::Notify::Clubhouse::ClubhouseReward::ClaimClubhouseRewardNotify;
using Plumtide::PlatformClient::Messages::Sync::Clubhouse::ClubhouseReward::ClaimClubhouseRewardSync;
using Plumtide::PlatformClient::Messages::Sync::Clubhouse::ClubhouseReward::ClubhouseNewRewardSync;
using Plumtide::PlatformClient::Messages::Sync::Clubhouse::ClubhouseReward::ClubhouseRewardsSync;

namespace Plumtide::Services::Clubhouse {
namespace {

constexpr Seconds ClaimTimeout = 2s;

}  // namespace

void SectionRewardService::Initialize() {
  _messageSubscriber->Subscribe(_listening, [this](const ClubhouseRewardsSync& sync) {
    if (sync.SectionsRewardsCount) _waitingCounts.Start(SetAllRewards(*sync.SectionsRewardsCount));
  });
  _messageSubscriber->Subscribe(_listening, [this](const ClubhouseNewRewardSync& sync) {
    SetSectionReward(sync.CustomizationGroupId, sync.RewardsCount);
  });
  _signalSubscriber->Subscribe<Scenes::Project::Signals::LogoutSignal>(_listening, this,
                                                                       &SectionRewardService::OnLogout);
}

void SectionRewardService::OnLogout() {
  // The waiting routine must stop too, or it could add this session's bubbles after they are
  // cleared.
  _waitingCounts.StopAll();
  _model->ClearRewards();
}

// Takes the map by value because it may wait for many frames, after the sync is gone. The wait is
// needed because SetSectionReward drops a count whose section it can't find.
Routine SectionRewardService::SetAllRewards(OrderedMap<std::int64_t, std::int64_t> counts) {
  while (!_clubHouseService->IsInitialized()) co_await NextFrame();
  for (const auto& [groupRecordId, count] : counts) SetSectionReward(groupRecordId, count);
}

void SectionRewardService::SetSectionReward(std::int64_t groupRecordId, std::int64_t count) {
  const auto section = _clubHouseService->Model().FindSectionOfRecord(groupRecordId);
  if (!section) return;
  // A copy, since RemoveReward changes the collection while this list is being walked.
  auto bubbles = _model->SectionRewards().Items();
  std::erase_if(bubbles, [&](const auto& bubble) { return bubble->SectionType != section->Data()->Type; });
  // The count is a total, not an increase. With bubbles of 2 and 1 and a count of 5, shown is 3
  // and two rewards are added; a count of 3 changes nothing.
  std::int64_t shown = 0;
  for (const auto& bubble : bubbles) shown += *bubble->Amount;

  // A bubble never shrinks: one goes for each reward that is no longer there.
  for (std::int64_t i = 0; i < std::ssize(bubbles) && shown - i > count; ++i) _model->RemoveReward(bubbles[i]);
  // No more than one claim can name, whatever the server says.
  if (count > shown) AddRewards(*section, std::min<std::int64_t>(count, INT16_MAX) - shown);
}

void SectionRewardService::AddRewards(const PtdSectionEntity& section, std::int64_t count) {
  const int sectionType = section.Data()->Type;
  auto spots = section.AllSpotEntities();
  // The two filters run apart so that the log can tell an unfurnished section from one where only
  // utility spots are furnished. Either way no bubble is made, so the next count for the section
  // tries again with what is still not shown.
  std::erase_if(spots, [](const auto& spot) { return !spot->HasItem(); });
  if (spots.empty()) {
    return CVLog::LogWarning(PTDLogType::Clubhouse, "No placed items in section {0} for clubhouse rewards",
                             sectionType);
  }
  std::erase_if(spots, [](const auto& spot) { return spot->ItemSpotData->IsUtilityItemSpot(); });
  if (spots.empty()) {
    return CVLog::LogWarning(PTDLogType::Clubhouse,
                             "Trying to place clubhouse rewards in section where no spot is available. Section: {0}",
                             sectionType);
  }

  for (; count > 0; --count) {
    // Worked out anew for each reward, as the last one may have taken a free spot. With two empty
    // spots and five rewards, the first two get a spot each and the other three stack at random.
    auto free = spots;
    std::erase_if(free, [this](const auto& spot) { return BubbleOn(spot->SpotId()) != nullptr; });
    const int spotId = Random::Pick(free.empty() ? spots : free)->SpotId();
    if (const auto bubble = BubbleOn(spotId)) {
      bubble->Amount = *bubble->Amount + 1;
    } else {
      _model->AddReward(std::make_shared<SectionRewardData>(spotId, 1, sectionType));
    }
  }
}

// Searches the bubbles of all sections by spot id alone; null means that the spot is free.
std::shared_ptr<SectionRewardData> SectionRewardService::BubbleOn(int spotId) const {
  const auto& bubbles = _model->SectionRewards().Items();
  const auto bubble = std::ranges::find(bubbles, spotId, &SectionRewardData::ItemSpotID);
  return bubble != bubbles.end() ? *bubble : nullptr;
}

void SectionRewardService::ClaimSectionReward(std::shared_ptr<SectionRewardData> data, ClaimCallback onFinished) {
  if (_isClaimingReward) return;
  const auto section = _clubHouseService->Model().FindSection(data->SectionType);
  // A claim names the section's player record, so a section without one fails at once, before the
  // claiming flag is set.
  if (!section || !section->PlayerDataDto())
    return onFinished(ClaimClubhouseRewardStatusCode::Unknown, 0, std::nullopt);
  const std::int64_t groupRecordId = section->PlayerDataDto()->Id;

  _isClaimingReward = true;
  _messageSubscriber->Subscribe(_claim, [=, this](const ClaimClubhouseRewardSync& reply) {
    // Comes before the callback so that the callback can start another claim.
    EndClaim();
    // With any other status the bubble stays and can be claimed again.
    if (reply.StatusCode == ClaimClubhouseRewardStatusCode::Success) _model->RemoveReward(data);
    onFinished(reply.StatusCode, reply.CustomizationPlayerGroupId, reply.Reward);
  });
  const auto giveUp = [=, this] {
    EndClaim();
    onFinished(ClaimClubhouseRewardStatusCode::Unknown, groupRecordId, std::nullopt);
  };
  // Tied to the same scope as the reply handler, so that whichever comes first cancels the other.
  After(ClaimTimeout, {_claim, giveUp}, TimeKind::Unscaled);
  // Sent last, so that the handler is in place before a reply can come. The amount fits 16 bits
  // because SetSectionReward adds no more than brings the section's total to INT16_MAX.
  _messageSender->Send(ClaimClubhouseRewardNotify{.CustomizationPlayerGroupId = groupRecordId,
                                                  .RewardAmount = static_cast<std::int16_t>(*data->Amount)});
}

void SectionRewardService::EndClaim() {
  _isClaimingReward = false;
  // Drops the reply handler and the pending timeout together, so a reply that comes too late is
  // ignored.
  _claim.Renew();
}

}  // namespace Plumtide::Services::Clubhouse
