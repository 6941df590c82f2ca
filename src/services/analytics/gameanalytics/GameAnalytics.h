#pragma once

// What the game reports, and to whom: its three adapters, registered once at the start.

#include "framework/config/user/ObjectUserConfig.h"
#include "services/analytics/AnalyticsAdapter.h"
#include "services/analytics/AnalyticsHandlers.h"
#include "services/analytics/AnalyticsManager.h"

namespace CV::Framework::Core::ApplicationInfo {
class ISessionInfo;
}
namespace CV::Framework::Shop {
struct IapPurchaseCompleteSignal;
}

namespace Plumtide::Profile {
class IPTDProfileModel;
}

namespace Plumtide::Services::Analytics {

using CV::Framework::Core::ApplicationInfo::ISessionInfo;

/// Per account, so that it follows the player to another device.
struct AnalyticsData {
  DESCRIBE(AnalyticsData, (), (FirstPurchaseMade))
  bool FirstPurchaseMade = false;
};

using AnalyticsDataConfig = CV::Framework::UserConfig::ObjectBased::Config::IObjectUserConfig<AnalyticsData>;

}  // namespace Plumtide::Services::Analytics

namespace Plumtide::Engine::Tracking::Adapters {

using CV::Framework::Core::ApplicationInfo::ISessionInfo;

/// The game server's events: the tutorial's milestones, the app-loading funnel and the read mails.
class PTDUserSessionAnalyticsAdapter final : public CV::Framework::Analytics::UserSession::UserSessionAnalyticsAdapter {
 public:
  PTDUserSessionAnalyticsAdapter(
      CV::Framework::Analytics::UserSession::Delivery::INetworkMessageTransmitter& transmitter,
      const ISessionInfo& sessionInfo)
      : UserSessionAnalyticsAdapter(transmitter), _sessionInfo(sessionInfo) {}

 private:
  void Subscribe() override;

  const ISessionInfo& _sessionInfo;
};

}  // namespace Plumtide::Engine::Tracking::Adapters

namespace Plumtide::Services::Analytics::Adapters {

class PtdAppsFlyerAnalyticsAdapter final : public CV::Framework::Analytics::AnalyticsAdapter {
 public:
  PtdAppsFlyerAnalyticsAdapter(AnalyticsDataConfig& analyticsData, const Profile::IPTDProfileModel& profileModel)
      : _analyticsData(analyticsData), _profileModel(profileModel) {}

 private:
  void Subscribe() override;
  /// Reports the account's first store purchase once, after the purchase itself.
  void IapPurchaseHandler(const CV::Framework::Shop::IapPurchaseCompleteSignal& signal);

  AnalyticsDataConfig& _analyticsData;
  const Profile::IPTDProfileModel& _profileModel;
  std::shared_ptr<CV::Framework::Analytics::IEventHandler<CV::Framework::Shop::IapPurchaseCompleteSignal>>
      _firstPurchase;
};

class PtdEngineAnalyticsAdapter final : public CV::Framework::Analytics::Engine::EngineAnalyticsAdapter {
  void Subscribe() override;
};

}  // namespace Plumtide::Services::Analytics::Adapters

namespace Plumtide::Services::Analytics {

/// Registers the game's adapters with the manager.
class AnalyticsInitializer final : public Object, public IInitializable {
 public:
  void Initialize() override;

 private:
  Inject<AnalyticsDataConfig> _analyticsData;
  Inject<CV::Framework::Analytics::IAnalyticsManager> _manager;
  Inject<Profile::IPTDProfileModel> _profileModel;
  Inject<ISessionInfo> _sessionInfo;
  Inject<CV::Framework::Analytics::UserSession::Delivery::INetworkMessageTransmitter> _transmitter;
  Inject<Container> _container;
};

/// The analytics services and the game's reports, over the attribution service's stand-in and the session's info,
/// whose binding must come first.
struct PtdAnalyticsInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace Plumtide::Services::Analytics
