/*
 * Works out the inbox switches at sign-in by combining the remote config with the server's
 * parameters, then announces them through Initialized.
 */
#include "social/inbox/InboxFeatureConfig.h"

#include "framework/config/remoteconfig/IRemoteConfigManager.h"
#include "framework/core/shared/LoginSignals.h"
#include "framework/core/signals/SignalBus.h"

namespace CV::Framework::Inbox {
namespace {

// A key that is absent leaves its switch off, and so does a missing "mailbox" entry.
struct InboxRemoteConfig {
  DESCRIBE(InboxRemoteConfig, (), (InboxEnabled, NonRewardMailsEnabled, RewardMailsEnabled))
  static constexpr JsonName JsonNames[]{{"InboxEnabled", "enabled"}};

  bool InboxEnabled = false;
  bool NonRewardMailsEnabled = false;
  bool RewardMailsEnabled = false;
};

}  // namespace

InboxServerConfig::InboxServerConfig() {
  Map("ENABLE_MAILBOX", InboxEnabled);
  Map("ENABLE_MAILBOX_REWARDS_ONLY", RewardsOnlyEnabled);
  Map("ENABLE_MAILBOX_P2P_MAILS", PlayerToPlayerEnabled);
  Map("ENABLE_MAILBOX_SYSTEM_MAILS", BroadcastMailsEnabled);
}

void InboxFeatureConfig::Initialize() {
  _signalSubscriber->Subscribe<LoginOkSignal>(_listening, this, &InboxFeatureConfig::OnLoginOk);
}

void InboxFeatureConfig::OnLoginOk() {
  const auto remote = _remoteConfigManager->Deserialize<InboxRemoteConfig>("mailbox").value_or(InboxRemoteConfig());
  _inboxEnabled = remote.InboxEnabled && _serverConfig->InboxEnabled;
  // The server can only narrow this: if the remote config allows such mails but the server wants
  // rewards only, the result is false. Reward mails below depend on the remote config alone.
  _nonRewardMailsEnabled = remote.NonRewardMailsEnabled && !_serverConfig->RewardsOnlyEnabled;
  _rewardMailsEnabled = remote.RewardMailsEnabled;
  // Raised last, so listeners read the new values.
  Initialized.Raise();
}

}  // namespace CV::Framework::Inbox
