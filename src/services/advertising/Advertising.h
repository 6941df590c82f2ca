/*
 * Declares the contracts between the game, the ad networks and the rules for interstitials, and
 * the manager that joins them. A factory supplies the adapters, one for each network it covers,
 * and the manager keeps them by type beside a default one. A request to show an ad returns at once
 * with nothing; its outcome comes back through the callback passed with it, while the adapters
 * report events as signals. What is known of a placement is kept under its name, and the network
 * events, timers and web API answers all work on that shared state.
 */
#pragma once

// The ads module: rewarded videos and interstitials through the adapters of ad networks, with the rewards and
// cooldowns of each placement from the web API, and interstitials that restriction handlers let through. The game
// does not install it.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/core/Namespaces.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/time/IntervalTimer.h"
#include "platform/container/Inject.h"
#include "platform/core/Callback.h"
#include "platform/reactive/ReactiveProperty.h"
#include "services/advertising/AdvertisingSignals.h"

namespace CV::Framework::HttpClient {
// Only named here, because the manager takes it by reference; code that reads its fields needs the
// full definition.
struct UserDataUpdatedSignal;
}

namespace CV::Framework::Advertising {

struct GetRewardInfoResponse;

enum class AdvertisingType { RewardedVideo, Interstitial };
DESCRIBE_ENUM(AdvertisingType, RewardedVideo, Interstitial)

struct AdvertisingResult {
  // The adapters fill this struct by position, as in {Interstitial, false, text}, so the order of
  // its fields must stay. The member hides the enum's name inside the struct, yet the initializer
  // compiles because lookup before :: considers only types and namespaces.
  AdvertisingType AdvertisingType = AdvertisingType::RewardedVideo;
  bool IsSuccess = false;
  // Empty on success. For a failure the adapters join code and text: code 7 with "no fill" gives
  // "7:no fill".
  std::optional<std::string> Description;
};

using AdvertisingCallback = Callback<void(const AdvertisingResult&)>;

/// What a network needs to know of the player, handed through to the adapters.
class IExternalData {
 public:
  // Being virtual also makes the type polymorphic, which an adapter's dynamic_cast to its own kind
  // of data depends on.
  virtual ~IExternalData() = default;
};

class ExternalData : public IExternalData {};

using ExternalDataPtr = std::shared_ptr<const IExternalData>;

// One ad network behind a common interface. Callers must not take the return of a show method for
// the end of the ad.
class IAdvertisingAdapter {
 public:
  virtual ~IAdvertisingAdapter() = default;
  // The name may be empty: the IronSource adapter then asks only whether the network has an ad and
  // skips the placement's cap.
  virtual bool IsRewardedVideoAvailable(const std::string& placementName) = 0;
  virtual bool IsInterstitialAvailable(const std::string& placementName) = 0;
  virtual void LoadRewardedVideo(const std::string& placementName) = 0;
  virtual void LoadInterstitial(const std::string& placementName) = 0;
  virtual void ShowRewardedVideo(const std::string& placementName, AdvertisingCallback callback,
                                 ExternalDataPtr externalData) = 0;
  virtual void ShowInterstitial(const std::string& placementName, AdvertisingCallback callback,
                                ExternalDataPtr externalData) = 0;
  // For IronSource the first such call with its own kind of data starts the network, so it has to
  // come before any load or show.
  virtual void ApplyExternalData(ExternalDataPtr externalData) = 0;
  // The adapter base keeps the address and not a share in ownership, so the sender must outlive
  // the adapter. Signals raised before this call are dropped.
  virtual void SetSignalSender(ISignalSender& signalSender) = 0;
  virtual void Dispose() = 0;
};

class IAdvertisingFactory {
 public:
  virtual ~IAdvertisingFactory() = default;
  // An empty list is a legal answer, as EmptyAdvertisingFactory gives one.
  virtual std::vector<std::shared_ptr<IAdvertisingAdapter>> GetAdapterList() = 0;
};

using AdParameters = std::map<std::string, std::string>;

/// Decides whether an interstitial is due, and which placement shows it.
class IRestrictionHandler {
 public:
  virtual ~IRestrictionHandler() = default;
  /// Empty when no ad is due. Counting makes this event one of those that the rules count.
  virtual std::string GetInterstitialPlacementId(const AdParameters& parameters, bool affectStepCounter) = 0;
  virtual std::string GetRewardPlacementId(const AdParameters& parameters) = 0;
  virtual bool IsAdsShownNextTime(std::int64_t stake, const std::string& eventType) = 0;
  virtual void RegisterHandler() = 0;
};

struct PlacementData {
  /// None while no cooldown runs.
  std::shared_ptr<CV::Framework::Core::Timers::IIntervalTimer<std::string>> Timer;
  std::vector<RewardData> Rewards;
};

// Bit flags rather than steps: Closed (2) and Available (4) together make ReadyToCheck (6),
// whichever was set first. BeforeFirstOpen (1) lies outside that pair, so 1 | 4 = 5 does not equal
// ReadyToCheck.
enum class RewardedAdStatus { None = 0, BeforeFirstOpen = 1, Closed = 2, Available = 4, ReadyToCheck = 6 };

class IAdvertisingManager {
 public:
  virtual ~IAdvertisingManager() = default;
  // A reference to the manager's own map, not a copy, so later changes to the placements show
  // through it.
  virtual const std::map<std::string, PlacementData>& Rewards() const = 0;
  /// Makes the adapters anew with what they need of the player.
  virtual void Init(ExternalDataPtr externalData) = 0;
  virtual void RegisterPlacementIdList(std::vector<std::string> placementList) = 0;
  virtual bool IsAdAvailable(AdvertisingType type, const std::string& placementName) = 0;
  // Default arguments of a virtual method are chosen by the static type of the caller's pointer,
  // so the override in AdvertisingManager must repeat the same ones.
  virtual void ShowAd(AdvertisingType type, const std::string& placementName, AdvertisingCallback callback = {},
                      ExternalDataPtr externalData = {}) = 0;
  /// With the adapter of that type.
  virtual void ShowAd(std::type_index adapterType, AdvertisingType type, const std::string& placementName,
                      AdvertisingCallback callback = {}, ExternalDataPtr externalData = {}) = 0;
  /// A question that counts nothing.
  virtual bool IsInterstitialRestricted(const std::string& restrictionHandlerName, const AdParameters& parameters) = 0;

  // Names the adapter by its class at compile time. The key is the exact type given, so naming a
  // base class does not give the key of the adapter derived from it. The overrides in
  // AdvertisingManager hide this template; call it through IAdvertisingManager.
  template <class TAdapter>
  void ShowAd(AdvertisingType type, const std::string& placementName, AdvertisingCallback callback = {},
              ExternalDataPtr externalData = {}) {
    ShowAd(typeid(TAdapter), type, placementName, std::move(callback), std::move(externalData));
  }
};

class AdvertisingManager final : public Object, public IAdvertisingManager, public IInitializable, public IDisposable {
 public:
  DESCRIBE_BASES(AdvertisingManager, IAdvertisingManager)
  static constexpr int TimerInterval = 1;

  void Initialize() override;
  void Dispose() override;

  const std::map<std::string, PlacementData>& Rewards() const override { return _rewards; }
  void Init(ExternalDataPtr externalData) override;
  void RegisterPlacementIdList(std::vector<std::string> placementList) override;
  bool IsAdAvailable(AdvertisingType type, const std::string& placementName) override;
  void ShowAd(AdvertisingType type, const std::string& placementName, AdvertisingCallback callback = {},
              ExternalDataPtr externalData = {}) override;
  void ShowAd(std::type_index adapterType, AdvertisingType type, const std::string& placementName,
              AdvertisingCallback callback = {}, ExternalDataPtr externalData = {}) override;
  bool IsInterstitialRestricted(const std::string& restrictionHandlerName, const AdParameters& parameters) override;
  // Not part of IAdvertisingManager, so only code that holds the concrete manager can ask for a
  // load.
  void LoadAd(AdvertisingType type, const std::string& placementName);
  void LoadAd(std::type_index adapterType, AdvertisingType type, const std::string& placementName);

 private:
  void Show(IAdvertisingAdapter* adapter, AdvertisingType type, const std::string& placementName,
            AdvertisingCallback callback, ExternalDataPtr externalData);
  void Load(IAdvertisingAdapter* adapter, AdvertisingType type, const std::string& placementName);
  // The pointer carries no ownership. Do not keep it across Init, which replaces the adapters.
  IAdvertisingAdapter* AdapterOf(std::type_index adapterType) const;
  void DisposeAdapters();

  void OnRegisterHandler(const RegisterRestrictedAdsHandlerSignal& signal);
  void OnShowRestrictedInterstitial(const ShowRestrictedInterstitialSignal& signal);
  void OnRewarded(const RewardedVideoAdRewardedInternalSignal& signal);
  void OnRewardInfo(const GetRewardInfoResponse& response);
  void OnAvailabilityChanged(const VideoAvailabilityChangedSignal& signal);
  void OnUserDataUpdated(const HttpClient::UserDataUpdatedSignal& signal);
  void OnClosed(const RewardedVideoAdClosedSignal& signal);

  void RequestRewardInfo(const std::optional<std::vector<std::string>>& placements, bool afterWatchingVideo);
  void AnnounceAvailability(const std::string& placementName);
  void OnTimerTick(const std::string& placementName, std::int64_t timeLeft);
  void OnTimerFinished();
  void CheckRewardedStatus();

  std::map<std::string, PlacementData> _rewards;
  std::map<std::type_index, std::shared_ptr<IAdvertisingAdapter>> _adapters;
  std::shared_ptr<IAdvertisingAdapter> _defaultAdapter;
  Inject<ISignalSender> _signalSender;
  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<CV::Framework::Core::Timers::IntervalTimerPool<std::string>> _timerPool;
  Inject<IAdvertisingFactory> _factory;
  std::map<std::string, std::shared_ptr<IRestrictionHandler>> _restrictionHandlers;
  // Optional, so that having no list at all can be told apart from an empty list.
  std::optional<std::vector<std::string>> _placements;
  std::int64_t _userId = 0;
  // Held as an int because the flags are combined, and an enum class has no | operator of its own.
  int _rewardedStatus = static_cast<int>(RewardedAdStatus::None);
};

}  // namespace CV::Framework::Advertising
