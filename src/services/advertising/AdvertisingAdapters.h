/*
 * Gives ad networks a common base that remembers the caller and sends the signals, and builds the
 * IronSource adapter, its player data, settings and factory on it. The base's public show methods
 * store the callback and pass on to protected overloads that a network implements. The network's
 * events return through the base's protected event methods. An adapter needs SetSignalSender
 * before its signals go anywhere, and the IronSource one needs ApplyExternalData before it can
 * show an ad.
 */
#pragma once

// The adapters that connect an ad network to the ads manager, and the factories that make them.

#include "services/advertising/Advertising.h"

namespace Platform {
class IAdNetwork;
struct AdNetworkError;
}  // namespace Platform
namespace CV::Framework::Core::Pause {
// Declared without its values, an enum class has int as its underlying type, and the full
// definition must agree.
enum class PauseStatus;
}  // namespace CV::Framework::Core::Pause

namespace CV::Framework::Advertising {

/// Turns a network's events into the module's signals, and answers the caller of the ad that is showing.
class AdvertisingAdapter : public Object, public IAdvertisingAdapter {
 public:
  void ShowRewardedVideo(const std::string& placementName, AdvertisingCallback callback,
                         ExternalDataPtr externalData) override;
  void ShowInterstitial(const std::string& placementName, AdvertisingCallback callback,
                        ExternalDataPtr externalData) override;
  // The entry point stays the same for every network; what to do with the data goes into
  // OnApplyExternalData, which by default ignores it.
  void ApplyExternalData(ExternalDataPtr externalData) override { OnApplyExternalData(std::move(externalData)); }
  void SetSignalSender(ISignalSender& signalSender) override { _signalSender = &signalSender; }
  // Loading is optional for a network. IronSourceAdapter overrides only the interstitial one.
  void LoadRewardedVideo(const std::string& /*placementName*/) override {}
  void LoadInterstitial(const std::string& /*placementName*/) override {}

 protected:
  // These lack the callback because the base has stored it already; an implementation only has to
  // start the ad.
  virtual void ShowRewardedVideo(const std::string& placementName, const ExternalDataPtr& externalData) = 0;
  virtual void ShowInterstitial(const std::string& placementName, const ExternalDataPtr& externalData) = 0;
  virtual void OnApplyExternalData(ExternalDataPtr /*externalData*/) {}

  // A network's subclass calls these as its events arrive. The ones for closing and for failures
  // also answer the caller, the rest do not.
  void RewardedVideoAdOpenedEvent();
  void RewardedVideoAdClosedEvent();
  void VideoAvailabilityChangedEvent(bool available);
  void RewardedVideoAdRewardedEvent(const std::string& placementName, const std::string& rewardName, int rewardAmount);
  void RewardedVideoShowFailEvent(const std::string& errorDescription, int errorCode);
  void InterstitialAdReadyEvent();
  void InterstitialAdLoadFailedEvent(const std::string& errorDescription, int errorCode);
  void InterstitialAdShowSucceededEvent();
  void InterstitialAdShowFailedEvent(const std::string& errorDescription, int errorCode);
  void InterstitialAdClickedEvent();
  void InterstitialAdClosedEvent();
  void InterstitialAdOpenedEvent();

  // Remembers one caller at a time. A rewarded video's answer leaves it in place, an
  // interstitial's empties it.
  AdvertisingCallback CachedResultCallback;

 private:
  // The default argument lets signals without data be sent by type alone, as in
  // Send<InterstitialAdClosedSignal>().
  template <class T>
  void Send(const T& signal = {}) {
    if (_signalSender != nullptr) _signalSender->Send(signal);
  }
  /// The interstitial's answer is given once.
  void AnswerInterstitial(bool success, std::optional<std::string> description);

  ISignalSender* _signalSender = nullptr;
};

// Default-constructed it holds empty keys, which is what the factory falls back on.
struct IronSourceConfig {
  DESCRIBE(IronSourceConfig, (), (AndroidAppKey, IosAppKey, AmazonAppKey))
  std::string AppKey() const { return AndroidAppKey; }
  std::string AndroidAppKey;
  std::string IosAppKey;
  std::string AmazonAppKey;
};

// The only kind of player data that IronSourceAdapter acts on.
class IronSourceExternalData final : public ExternalData {
 public:
  explicit IronSourceExternalData(std::string userId) : UserId(std::move(userId)) {}
  std::string UserId;
};

class IronSourceAdapter final : public AdvertisingAdapter {
 public:
  explicit IronSourceAdapter(IronSourceConfig config) : _config(std::move(config)) {}

  void OnInjected() override;
  void Dispose() override;
  bool IsRewardedVideoAvailable(const std::string& placementName) override;
  bool IsInterstitialAvailable(const std::string& placementName) override;
  void LoadInterstitial(const std::string& placementName) override;

  /// The network is set up once a process, by whichever adapter first hears of the player.
  static void ForgetInitialization();

 private:
  // These names hide the base's overloads with a callback, so code holding this class must show
  // ads through IAdvertisingAdapter.
  void ShowRewardedVideo(const std::string& placementName, const ExternalDataPtr& externalData) override;
  void ShowInterstitial(const std::string& placementName, const ExternalDataPtr& externalData) override;
  void OnApplyExternalData(ExternalDataPtr externalData) override;
  void OnPause(Core::Pause::PauseStatus status);

  IronSourceConfig _config;
  Inject<Platform::IAdNetwork> _network;
  // Declared last and so destroyed first, before the network and settings that the handlers use.
  Scope _listening{this};
};

class AdvertisingFactory : public Object, public IAdvertisingFactory {};

class EmptyAdvertisingFactory final : public AdvertisingFactory {
 public:
  DESCRIBE_BASES(EmptyAdvertisingFactory, IAdvertisingFactory)
  std::vector<std::shared_ptr<IAdvertisingAdapter>> GetAdapterList() override { return {}; }
};

class IronSourceAdvertisingFactory final : public AdvertisingFactory {
 public:
  DESCRIBE_BASES(IronSourceAdvertisingFactory, IAdvertisingFactory)
  static constexpr std::string_view IronSourceConfigPath = "Configs/CV Advertising/IronSourceConfig";

  /// A new adapter at every call.
  std::vector<std::shared_ptr<IAdvertisingAdapter>> GetAdapterList() override;

 private:
  // Adapters are created through the container, because they have an injected network and
  // subscribe to it in OnInjected.
  Inject<Container> _container;
};

}  // namespace CV::Framework::Advertising
