/*
 * Declares the service that shows and claims section rewards, together with the model it fills.
 * The service changes the bubbles through the concrete model, while the model's interface offers
 * them for reading only. Lasting subscriptions, waiting counts and the current claim have separate
 * owners, so each can be ended without the others.
 */
#pragma once

#include "clubhouse/rewards/ISectionRewardService.h"
#include "clubhouse/sections/IClubHouseService.h"
#include "framework/core/messages/MessageBus.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/container/Inject.h"
#include "platform/core/ScheduledCall.h"
#include "platform/tasks/Routine.h"

namespace Plumtide::Services::Clubhouse {

class SectionRewardServiceModel final : public ISectionRewardServiceModel {
 public:
  DESCRIBE_BASES(SectionRewardServiceModel, ISectionRewardServiceModel)

  const ReactiveCollection<std::shared_ptr<SectionRewardData>>& SectionRewards() const override {
    return _sectionRewards;
  }
  // Doesn't look for a bubble on the same spot; AddRewards does that first and raises its amount
  // instead.
  void AddReward(std::shared_ptr<SectionRewardData> data) { _sectionRewards.Add(std::move(data)); }
  void RemoveReward(const std::shared_ptr<SectionRewardData>& data) { _sectionRewards.Remove(data); }
  void ClearRewards() { _sectionRewards.Clear(); }

 private:
  ReactiveCollection<std::shared_ptr<SectionRewardData>> _sectionRewards;
};

/// Turns the server's counts of unclaimed rewards into bubbles over furnished spots. They spread over the spots of a
/// section at random, and stack only when each has one.
class SectionRewardService final : public Object,
                                   public ISectionRewardService,
                                   public IInitializable,
                                   public IDisposable {
 public:
  DESCRIBE_BASES(SectionRewardService, ISectionRewardService)

  void Initialize() override;
  void Dispose() override { _listening.Renew(); }
  void ClaimSectionReward(std::shared_ptr<SectionRewardData> data, ClaimCallback onFinished) override;

 private:
  void OnLogout();
  Routine SetAllRewards(OrderedMap<std::int64_t, std::int64_t> counts);
  void SetSectionReward(std::int64_t groupRecordId, std::int64_t count);
  void AddRewards(const PtdSectionEntity& section, std::int64_t count);
  std::shared_ptr<SectionRewardData> BubbleOn(int spotId) const;
  void EndClaim();

  Inject<IClubHouseService> _clubHouseService;
  Inject<IMessageNotifySender> _messageSender;
  Inject<IMessageSubscriber> _messageSubscriber;
  Inject<ISignalSubscriber> _signalSubscriber;
  // The concrete type, since the interface has no way to change the bubbles.
  Inject<SectionRewardServiceModel> _model;
  Scope _listening{this};
  // Holds SetAllRewards while it waits for the clubhouse, so that OnLogout can stop it.
  Routines _waitingCounts{this};
  // Holds the reply handler and timeout of one claim, and is renewed when that claim ends.
  Scope _claim{this};
  // True from the start of a claim until EndClaim, so at most one claim waits at a time.
  bool _isClaimingReward = false;
};

}  // namespace Plumtide::Services::Clubhouse
