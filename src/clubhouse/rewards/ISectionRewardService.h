#pragma once

#include <memory>

#include "clubhouse/rewards/messages/ClubhouseRewardBusMessages.h"
#include "platform/reactive/ReactiveCollection.h"
#include "platform/reactive/ReactiveProperty.h"

namespace Plumtide::Services::Clubhouse {

/// A bubble of unclaimed rewards over a spot.
struct SectionRewardData {
  SectionRewardData(std::int64_t itemSpotId, std::int64_t amount, int sectionType)
      : ItemSpotID(itemSpotId), Amount(amount), SectionType(sectionType) {}

  const std::int64_t ItemSpotID;
  ReactiveProperty<std::int64_t> Amount;
  const int SectionType;
};

class ISectionRewardServiceModel {
 public:
  virtual ~ISectionRewardServiceModel() = default;
  virtual const ReactiveCollection<std::shared_ptr<SectionRewardData>>& SectionRewards() const = 0;
};

class ISectionRewardService {
 public:
  /// The status, the id of the section's record, and what was paid.
  using ClaimCallback =
      Callback<void(ClaimClubhouseRewardStatusCode, std::int64_t, const std::optional<SectionReward>&)>;

  virtual ~ISectionRewardService() = default;

  /// After two seconds without a reply the status is `Unknown`. While another claim waits, this does nothing at all.
  virtual void ClaimSectionReward(std::shared_ptr<SectionRewardData> data, ClaimCallback onFinished) = 0;
};

}  // namespace Plumtide::Services::Clubhouse
