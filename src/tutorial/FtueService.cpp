/*
 * Moves the player through the tutorial's stages and keeps the progress in the user config.
 * Finishing a stage claims its reward by the stage's name, waits briefly for the reply and only
 * then stores the successor from the map. Rewards can also be claimed by name without touching the
 * stage. Reported analytics steps share the same saved data, while the first-run mark and the last
 * finisher's id are device preferences.
 */
#include "tutorial/FtueService.h"

#include <algorithm>
#include <map>

#include "accounts/login/ILoginManager.h"
#include "engine/core/DynamicInjection.h"
#include "framework/core/logging/PTDLogType.h"
#include "framework/core/messages/AsyncMessageNotifySender.h"
#include "platform/core/OrderedMap.h"
#include "platform/storage/Preferences.h"
#include "platform/tasks/Waits.h"
#include "tutorial/IFtueManager.h"

using Plumtide::PlatformClient::Messages::Notify::Ftue::FtueClaimRewardNotify;
using Plumtide::PlatformClient::Messages::Sync::Ftue::FtueRewardClaimSync;
using Plumtide::PlatformClient::Messages::Sync::Ftue::Domain::FtueRewardStatus;

namespace Plumtide::Services::FTUE {
namespace {

using enum FtueStage;

constexpr Seconds ClaimTimeout = 2s;

// The order of play is defined here and not by the enum's numbers: Catalog (6) leads to Missions
// (9), which leads to NameSelection (7). Completed has no entry, so nothing follows it.
const std::map<FtueStage, FtueStage> FtueStageProgressionMap{
    {IntroScene, EstablishingScene},
    {EstablishingScene, FirstCoreGame},
    {FirstCoreGame, SectionUnlocking},
    {SectionUnlocking, CardSelection},
    {CardSelection, SecondGame},
    {SecondGame, Catalog},
    {Catalog, Missions},
    {Missions, NameSelection},
    {NameSelection, Completed},
};

}  // namespace

// With Catalog stored, this claims "Catalog" and, once answered, stores Missions. With Completed
// stored, it gives false without sending a claim.
Task<bool> FtueService::NotifyCurrentFtueStageCompleted() {
  const FtueStage stage = GetCurrentStage();
  const FtueStage* next = Find(FtueStageProgressionMap, stage);
  if (next == nullptr) co_return false;

  // Any answer will do: the scripted rounds have claimed their stages' rewards already.
  const auto reply = Claim(EnumName(stage));
  const Deadline deadline(ClaimTimeout, TimeKind::Unscaled);
  co_await WaitUntil([&] { return reply.IsCompleted() || deadline.HasPassed(); });
  // After a timeout the stored stage is unchanged, so a later call claims the same stage again.
  if (!reply.IsCompleted()) co_return false;

  // Stored before the completion signal goes out, so that HasUnfinishedFtue is already false by
  // then.
  StoreStage(*next);
  if (*next == Completed) {
    Preferences::SetInt(LastCompletedUserIdKey, *_userModel->UserId());
    _signalSender->SendEmpty<FtueCompletedSignal>();
  }
  co_return true;
}

void FtueService::ClaimFtueReward(std::string rewardName, Callback<void(FtueRewardStatus)> callback) {
  ClaimAndReport(std::move(rewardName), std::move(callback));
}

Task<> FtueService::ClaimAndReport(std::string rewardName, Callback<void(FtueRewardStatus)> callback) {
  const FtueRewardClaimSync reply = co_await Claim(std::move(rewardName));
  callback(reply.FtueRewardStatus);
}

Task<FtueRewardClaimSync> FtueService::Claim(std::string rewardName) {
  return Messages::Async::AsyncMessageNotifySender<FtueClaimRewardNotify, FtueRewardClaimSync>(*_notifySender,
                                                                                               *_messageSubscriber)
      .Send({.FtueStageName = std::move(rewardName)});
}

FtueStage FtueService::GetCurrentStage() {
  // The first read of a new player's stage therefore also writes the config.
  if (!_saveConfig->Data().FtueStage) StoreStage(IntroScene);
  return _saveConfig->Data().FtueStage.value();
}

// An empty stage compares unequal to Completed, so a player who has not begun counts as
// unfinished, and asking stores nothing.
bool FtueService::HasUnfinishedFtue() const { return _saveConfig->Data().FtueStage != Completed; }

void FtueService::StoreStage(FtueStage stage) {
  _saveConfig->Data().FtueStage = stage;
  _saveConfig->Save();
}

void FtueService::StartFtue() {
  // Looked up on each call, as a manager may not be reachable; then the stage stays as it is.
  const auto manager = Engine::Core::DynamicInjection::TryResolve<IFtueManager>();
  if (!manager) return CVLog::LogError(PTDLogType::FTUE, "No tutorial manager can be reached: the tutorial waits");
  manager->StartFtueOnCurrentState();
}

void FtueService::TriggeredLogin() { Preferences::SetInt(FirstRunKey, 1); }

// A cached login rules out a first run even while the preference is still 0.
bool FtueService::IsFirstRun() const { return !_loginManager->IsCached() && Preferences::GetInt(FirstRunKey) == 0; }

bool FtueService::IsStepReported(const std::string& step) const {
  return std::ranges::count(_saveConfig->Data().NotifiedFtueEvents, step) > 0;
}

void FtueService::ReportStep(const std::string& step, const AnySignal& signal) {
  _analytics->SendSignal(signal);
  _saveConfig->Data().NotifiedFtueEvents.push_back(step);
  _saveConfig->Save();
}

void InstallFtueService(Container& container) { container.Bind<FtueService>().NonLazy(); }

}  // namespace Plumtide::Services::FTUE
