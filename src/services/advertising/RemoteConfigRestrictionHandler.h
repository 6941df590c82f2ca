#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/advertising/Advertising.h"

namespace CV::Framework::RemoteConfig::Core {
class IRemoteConfigManager;
}

namespace CV::Framework::Advertising {

/// When an event of a kind comes at a stake, after how many the first ad is due and how often after that.
struct Trigger {
  DESCRIBE(Trigger, (), (eventType, step, offset, min_idle_time, cooldown))
  std::string eventType;
  /// 0: every counted event once the offset is reached.
  int step = 0;
  int offset = 0;
  int min_idle_time = 0;
  int cooldown = 0;
};

struct Hook {
  DESCRIBE(Hook, (), (placementID, Type, room_stake, triggers))
  std::string placementID;
  std::string Type;
  int room_stake = 0;
  std::vector<Trigger> triggers;
};

struct InterstitialToken {
  DESCRIBE(InterstitialToken, (), (hooks, exclude_vip))
  std::vector<Hook> hooks;
  bool exclude_vip = false;
};

/// Lets an interstitial through by the rules of the remote config "interstitial_config", counting the events of each
/// kind at each stake.
class RemoteConfigRestrictionHandler final : public Object, public IRestrictionHandler, public IInitializable {
 public:
  DESCRIBE_BASES(RemoteConfigRestrictionHandler, IRestrictionHandler)
  static constexpr std::string_view InterstitialConfigKey = "interstitial_config";
  static constexpr std::string_view StakeKey = "STAKE";
  static constexpr std::string_view EventTypeKey = "EVENT_TYPE_KEY";

  void Initialize() override { RegisterHandler(); }
  std::string GetInterstitialPlacementId(const AdParameters& parameters, bool affectStepCounter) override;
  std::string GetRewardPlacementId(const AdParameters& /*parameters*/) override { return {}; }
  bool IsAdsShownNextTime(std::int64_t stake, const std::string& eventType) override;
  void RegisterHandler() override;

 private:
  std::string Lookup(std::int64_t stake, const std::string& eventType, bool count);
  bool ReadRules();

  Inject<RemoteConfig::Core::IRemoteConfigManager> _remoteConfig;
  Inject<ISignalSender> _signalSender;
  std::map<std::string, int> _stepCounters;
  std::string _configText;
  std::optional<InterstitialToken> _token;
  std::map<std::int64_t, Hook> _hooks;
  std::map<std::int64_t, std::map<std::string, Trigger>> _triggers;
};

}  // namespace CV::Framework::Advertising
