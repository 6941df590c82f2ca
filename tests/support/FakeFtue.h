#pragma once

#include <string>
#include <vector>

#include "tutorial/IFtueService.h"

namespace Testing {

/// A tutorial that is completed, until a test sets another stage.
class FakeFtue final : public Plumtide::IFtueService {
 public:
  using FtueStage = Plumtide::Services::FTUE::FtueStage;
  using RewardStatus = Plumtide::PlatformClient::Messages::Sync::Ftue::Domain::FtueRewardStatus;
  DESCRIBE_BASES(FakeFtue, IFtueService)

  Platform::Task<bool> NotifyCurrentFtueStageCompleted() override { return Platform::FromResult(false); }
  void ClaimFtueReward(std::string rewardName, Platform::Callback<void(RewardStatus)> callback) override {
    Claims.push_back(std::move(rewardName));
    callback(ClaimAnswer);
  }
  FtueStage GetCurrentStage() override { return Stage; }
  bool HasUnfinishedFtue() const override { return Stage != FtueStage::Completed; }
  void StartFtue() override {}
  void TriggeredLogin() override {}
  bool IsFirstRun() const override { return false; }

  FtueStage Stage = FtueStage::Completed;
  /// What every claim is answered with, at once.
  RewardStatus ClaimAnswer = RewardStatus::Success;
  /// The names of the rewards claimed, in order.
  std::vector<std::string> Claims;
  /// The steps reported, each once, with their signals as JSON.
  std::vector<std::string> Steps;
  std::vector<std::string> StepSignals;

 private:
  bool IsStepReported(const std::string& step) const override { return std::ranges::count(Steps, step) > 0; }
  void ReportStep(const std::string& step, const CV::Framework::Core::Signals::AnySignal& signal) override {
    Steps.push_back(step);
    StepSignals.push_back(signal.ToJson());
  }
};

}  // namespace Testing
