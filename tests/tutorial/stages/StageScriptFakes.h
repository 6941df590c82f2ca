#pragma once

// What the tutorial's stage scripts talk to, recorded.

#include <string>
#include <vector>

#include "engine/audiosignals/IMusicManager.h"
#include "tutorial/IFtueManager.h"
#include "tutorial/IFtueService.h"

namespace Testing {

/// Counts the stages that the scripts report done.
struct CountingFtueManager final : Platform::Object, Plumtide::Services::FTUE::IFtueManager {
  DESCRIBE_BASES(CountingFtueManager, IFtueManager)

  void StartFtueOnCurrentState() override {}
  void NotifyCurrentStageCompleted() override { ++Completions; }
  void LoadResultScreen(Plumtide::Services::FTUE::FtueStage) override {}

  int Completions = 0;
};

/// Keeps each step once, as the stage service does, in the order sent.
class StepRecordingFtue final : public Plumtide::IFtueService {
 public:
  using FtueStage = Plumtide::Services::FTUE::FtueStage;
  DESCRIBE_BASES(StepRecordingFtue, IFtueService)

  Platform::Task<bool> NotifyCurrentFtueStageCompleted() override { return Platform::FromResult(true); }
  void ClaimFtueReward(
      std::string,
      Platform::Callback<void(Plumtide::PlatformClient::Messages::Sync::Ftue::Domain::FtueRewardStatus)>) override {}
  FtueStage GetCurrentStage() override { return FtueStage::IntroScene; }
  bool HasUnfinishedFtue() const override { return true; }
  void StartFtue() override {}
  void TriggeredLogin() override {}
  bool IsFirstRun() const override { return true; }

  std::vector<std::string> Steps;
  /// Each step's signal as its log text: the signal itself is only lent.
  std::vector<std::string> Signals;

 private:
  bool IsStepReported(const std::string& step) const override { return std::ranges::count(Steps, step) > 0; }
  void ReportStep(const std::string& step, const CV::Framework::Core::Signals::AnySignal& signal) override {
    Steps.push_back(step);
    Signals.push_back(signal.ToJson());
  }
};

struct SilentMusic final : Platform::Object, Plumtide::Engine::Audio::IMusicManager {
  DESCRIBE_BASES(SilentMusic, IMusicManager)

  void StopMusic() override { ++Stops; }
  void PlayTrack(Platform::TypeId, std::string, bool) override {}

  int Stops = 0;
};

}  // namespace Testing
