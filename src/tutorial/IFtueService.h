#pragma once

#include <string>

#include "framework/core/signals/AnySignal.h"
#include "platform/tasks/Task.h"
#include "services/analytics/FtueAnalyticsSignals.h"
#include "tutorial/FtueStage.h"
#include "tutorial/messages/FtueBusMessages.h"

namespace Plumtide::Services::FTUE {

struct FtueCompletedSignal : Signal {
  DESCRIBE_BASES(FtueCompletedSignal, Signal)
};

/// The stored preference that is 1 once the guest of this device's first run has signed in.
inline constexpr std::string_view FirstRunKey = "Plumtide_FirstRun";
/// The stored preference with the id of the last player who completed the tutorial on this device.
inline constexpr std::string_view LastCompletedUserIdKey = "PTLastCompletedFtueUserId";

/// The one owner of the player's progress through the first-time tutorial.
class IFtueService {
 public:
  virtual ~IFtueService() = default;

  /// Claims the stage's reward and, if the server answers within two seconds, moves on to the next stage and gives
  /// true.
  virtual Task<bool> NotifyCurrentFtueStageCompleted() = 0;
  /// The callback gets the status of the next answer to any claim. The stage stays.
  virtual void ClaimFtueReward(
      std::string rewardName,
      Callback<void(PlatformClient::Messages::Sync::Ftue::Domain::FtueRewardStatus)> callback = {}) = 0;
  /// Stores the first stage if none is stored yet.
  virtual FtueStage GetCurrentStage() = 0;
  virtual bool HasUnfinishedFtue() const = 0;
  virtual void StartFtue() = 0;

  /// Ends the device's first run.
  virtual void TriggeredLogin() = 0;
  virtual bool IsFirstRun() const = 0;

  /// Reports a step, unless this player has reported it before.
  void SendAnalyticsEvent(std::string stepSubType, std::string stepSubSubType) {
    SendFilledAnalyticsEvent<Engine::Tracking::Signals::Milestone::FTUE::DefaultFtueStepAnalyticsSignal>(
        std::move(stepSubType), std::move(stepSubSubType));
  }

  template <InFamily<Engine::Tracking::Signals::Milestone::FTUE::FtueStepAnalyticsSignal> T>
  void SendFilledAnalyticsEvent(std::string stepSubType, std::string stepSubSubType,
                                const Callback<void(T&)>& fillDelegate = {}) {
    if (IsStepReported(stepSubSubType)) return;
    T signal;
    signal.FtueSubType = std::move(stepSubType);
    signal.FtueStepSubSubType = stepSubSubType;
    fillDelegate(signal);
    ReportStep(stepSubSubType, AnySignal(signal));
  }

 private:
  virtual bool IsStepReported(const std::string& step) const = 0;
  virtual void ReportStep(const std::string& step, const AnySignal& signal) = 0;
};

}  // namespace Plumtide::Services::FTUE

// Many features keep quiet during the tutorial.
namespace Plumtide {
using Services::FTUE::IFtueService;
}
