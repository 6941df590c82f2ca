#pragma once

#include "framework/config/params/Config.h"
#include "platform/container/Inject.h"
#include "platform/core/Event.h"

namespace CV::Framework::Core::Signals {
class ISignalSubscriber;
}  // namespace CV::Framework::Core::Signals
namespace CV::Framework::RemoteConfig::Core {
class IRemoteConfigManager;
}

namespace CV::Framework::Inbox {

using Configs::Configs::Config;

struct InboxServerConfig final : Config {
  DESCRIBE_BASES(InboxServerConfig, Config)

  InboxServerConfig();

  bool InboxEnabled = false;
  bool RewardsOnlyEnabled = false;
  bool PlayerToPlayerEnabled = false;
  bool BroadcastMailsEnabled = false;
};

/// Which mails the player gets. All are off until the first sign-in.
class IInboxFeatureConfig {
 public:
  virtual ~IInboxFeatureConfig() = default;

  virtual bool InboxEnabled() const = 0;
  virtual bool NonRewardMailsEnabled() const = 0;
  virtual bool RewardMailsEnabled() const = 0;

  /// The switches have been set anew.
  Event<> Initialized;
};

/// Sets the switches at each sign-in, from the remote config and the server's parameters.
class InboxFeatureConfig final : public Object, public IInboxFeatureConfig, public IInitializable, public IDisposable {
 public:
  DESCRIBE_BASES(InboxFeatureConfig, IInboxFeatureConfig)

  void Initialize() override;
  void Dispose() override { _listening.Renew(); }

  bool InboxEnabled() const override { return _inboxEnabled; }
  bool NonRewardMailsEnabled() const override { return _nonRewardMailsEnabled; }
  bool RewardMailsEnabled() const override { return _rewardMailsEnabled; }

 private:
  void OnLoginOk();

  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<RemoteConfig::Core::IRemoteConfigManager> _remoteConfigManager;
  Inject<InboxServerConfig> _serverConfig;
  Scope _listening{this};
  bool _inboxEnabled = false;
  bool _nonRewardMailsEnabled = false;
  bool _rewardMailsEnabled = false;
};

}  // namespace CV::Framework::Inbox
