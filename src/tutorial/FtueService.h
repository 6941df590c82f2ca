#pragma once

#include "framework/config/user/ObjectUserConfig.h"
#include "framework/core/messages/MessageBus.h"
#include "framework/core/shared/IUserModel.h"
#include "framework/core/signals/SignalBus.h"
#include "services/analytics/IAnalyticsSignalSender.h"
#include "tutorial/IFtueService.h"

namespace CV::Framework::Login::Login2 {
class ILoginManager;
}  // namespace CV::Framework::Login::Login2

namespace Plumtide::Services::FTUE {

using PlatformClient::Messages::Sync::Ftue::Domain::FtueRewardStatus;

using FtueSaveConfig = CV::Framework::UserConfig::ObjectBased::Config::IObjectUserConfig<Domain::FtueSaveData>;

/// Keeps the tutorial's progress with the account. A stage counts as done only once the server has answered its claim,
/// so a restart or a lost connection replays it.
class FtueService final : public Object, public IFtueService {
 public:
  DESCRIBE_BASES(FtueService, IFtueService)

  Task<bool> NotifyCurrentFtueStageCompleted() override;
  void ClaimFtueReward(std::string rewardName, Callback<void(FtueRewardStatus)> callback) override;
  FtueStage GetCurrentStage() override;
  bool HasUnfinishedFtue() const override;
  void StartFtue() override;
  void TriggeredLogin() override;
  bool IsFirstRun() const override;

 private:
  bool IsStepReported(const std::string& step) const override;
  void ReportStep(const std::string& step, const AnySignal& signal) override;

  Task<PlatformClient::Messages::Sync::Ftue::FtueRewardClaimSync> Claim(std::string rewardName);
  Task<> ClaimAndReport(std::string rewardName, Callback<void(FtueRewardStatus)> callback);
  void StoreStage(FtueStage stage);

  Inject<IAnalyticsSignalSender> _analytics;
  Inject<CV::Framework::Login::Login2::ILoginManager> _loginManager;
  Inject<IMessageNotifySender> _notifySender;
  Inject<IMessageSubscriber> _messageSubscriber;
  Inject<IUserModel> _userModel;
  Inject<FtueSaveConfig> _saveConfig;
  Inject<ISignalSender> _signalSender;
};

/// Binds the service and the user config that it keeps.
void InstallFtueService(Container& container);

}  // namespace Plumtide::Services::FTUE
