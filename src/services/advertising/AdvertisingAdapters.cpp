/*
 * Turns the ad network's events into signals, answers whoever asked for the ad, and drives
 * IronSource through IAdNetwork. A show call stores the callback and then starts the ad; the
 * events subscribed in OnInjected later send their signal and, when the ad closes or fails, call
 * what was stored. Player data starts the network once a process and afterwards only updates the
 * user. Interstitials are loaded ahead: at that start, and again after each close or failed show.
 */
#include "services/advertising/AdvertisingAdapters.h"

#include "framework/core/logging/CVLog.h"
#include "framework/core/pause/PauseManager.h"
#include "platform/container/Container.h"
#include "platform/json/ConfigAsset.h"
#include "platform/outside/AdNetwork.h"

namespace CV::Framework::Advertising {
namespace {

// A function-local static gives all adapters of the process one flag, and the returned reference
// lets callers both read and set it.
bool& NetworkInitialized() {
  static bool initialized = false;
  return initialized;
}

// The code goes first although it is the second argument: ("no fill", 7) gives "7:no fill".
std::string ErrorLabel(const std::string& description, int code) { return fmt::format("{}:{}", code, description); }

}  // namespace

void AdvertisingAdapter::ShowRewardedVideo(const std::string& placementName, AdvertisingCallback callback,
                                           ExternalDataPtr externalData) {
  // Stored before the ad starts, so that an event raised during the show call already finds the
  // new callback. One slot serves both kinds of ad, so only one show should be pending at a time.
  CachedResultCallback = std::move(callback);
  ShowRewardedVideo(placementName, externalData);
  // Marks the request for a video, not a tap inside the ad, and does not wait for the video to
  // open.
  Send<RewardedVideoClickedSignal>();
}

void AdvertisingAdapter::ShowInterstitial(const std::string& placementName, AdvertisingCallback callback,
                                          ExternalDataPtr externalData) {
  CachedResultCallback = std::move(callback);
  ShowInterstitial(placementName, externalData);
}

void AdvertisingAdapter::RewardedVideoAdOpenedEvent() { Send<RewardedVideoAdOpenedSignal>(); }

// Closing answers success without looking at whether a reward was granted; the grant is a separate
// event.
void AdvertisingAdapter::RewardedVideoAdClosedEvent() {
  Send<RewardedVideoAdClosedSignal>();
  // Kept: the next show replaces it.
  CachedResultCallback({AdvertisingType::RewardedVideo, true, std::nullopt});
}

void AdvertisingAdapter::VideoAvailabilityChangedEvent(bool available) {
  Send(VideoAvailabilityChangedSignal{.IsAvailable = available});
}

// Leaves the callback alone, so a grant by itself does not answer the caller.
void AdvertisingAdapter::RewardedVideoAdRewardedEvent(const std::string& placementName, const std::string& rewardName,
                                                      int rewardAmount) {
  Send(RewardedVideoAdRewardedInternalSignal{
      .PlacementName = placementName, .RewardName = rewardName, .RewardAmount = rewardAmount});
}

void AdvertisingAdapter::RewardedVideoShowFailEvent(const std::string& errorDescription, int errorCode) {
  // The fields are set one by one because they belong to ErrorSignal, and designated initializers
  // cannot name members of a base.
  RewardedVideoShowFailSignal signal;
  signal.ErrorDescription = errorDescription;
  signal.ErrorCode = errorCode;
  Send(signal);
  CachedResultCallback({AdvertisingType::RewardedVideo, false, ErrorLabel(errorDescription, errorCode)});
}

void AdvertisingAdapter::InterstitialAdReadyEvent() {
  Send<InterstitialAdReadySignal>();
  CVLog::Log(LogType::Advertising, LogLevel::Trace, "InterstitialAdReadySignal");
}

// Unlike a failed show, this asks for no new load: a load retried from its own failure would
// repeat for as long as the network kept failing.
void AdvertisingAdapter::InterstitialAdLoadFailedEvent(const std::string& errorDescription, int errorCode) {
  InterstitialAdLoadFailedSignal signal;
  signal.ErrorDescription = errorDescription;
  signal.ErrorCode = errorCode;
  Send(signal);
  CVLog::Log(LogType::Advertising, LogLevel::Trace, "InterstitialAdLoadFailedEvent error: {0} {1}", errorCode,
             errorDescription);
  AnswerInterstitial(false, ErrorLabel(errorDescription, errorCode));
}

void AdvertisingAdapter::InterstitialAdShowSucceededEvent() { Send<InterstitialAdShowSucceededSignal>(); }

void AdvertisingAdapter::InterstitialAdShowFailedEvent(const std::string& errorDescription, int errorCode) {
  InterstitialAdShowFailedSignal signal;
  signal.ErrorDescription = errorDescription;
  signal.ErrorCode = errorCode;
  Send(signal);
  AnswerInterstitial(false, ErrorLabel(errorDescription, errorCode));
  // The empty name will do, since IronSource loads for no placement in particular. In an adapter
  // that keeps the base's empty LoadInterstitial this does nothing.
  LoadInterstitial("");
}

void AdvertisingAdapter::InterstitialAdClickedEvent() { Send<InterstitialAdClickedSignal>(); }

void AdvertisingAdapter::InterstitialAdClosedEvent() {
  Send<InterstitialAdClosedSignal>();
  // The answer must come before the reload. The other way round, a load that failed at once would
  // take the callback and report a failure for an ad that had closed normally.
  AnswerInterstitial(true, std::nullopt);
  LoadInterstitial("");
}

void AdvertisingAdapter::InterstitialAdOpenedEvent() { Send<InterstitialAdOpenedSignal>(); }

void AdvertisingAdapter::AnswerInterstitial(bool success, std::optional<std::string> description) {
  // The slot is emptied before the callback runs. A callback that starts another show can
  // therefore store a new one without having it wiped afterwards.
  std::exchange(CachedResultCallback, nullptr)({AdvertisingType::Interstitial, success, std::move(description)});
}

// Connects the network's events to the base's methods. The handlers capture a bare this, so each
// subscription is tied to _listening and must not outlive the adapter.
void IronSourceAdapter::OnInjected() {
#ifndef NDEBUG
  _network->ValidateIntegration();
  _network->SetAdaptersDebug(true);
#endif
  _network->RewardedVideoOpened.Subscribe(_listening, [this] { RewardedVideoAdOpenedEvent(); });
  _network->RewardedVideoClosed.Subscribe(_listening, [this] { RewardedVideoAdClosedEvent(); });
  _network->RewardedVideoAvailabilityChanged.Subscribe(
      _listening, [this](bool available) { VideoAvailabilityChangedEvent(available); });
  _network->RewardedVideoShowFailed.Subscribe(_listening, [this](const Platform::AdNetworkError& error) {
    RewardedVideoShowFailEvent(error.Description, error.Code);
  });
  // The placement is the one the network reports, not the one remembered from the show call.
  _network->RewardedVideoRewarded.Subscribe(_listening, [this](const Platform::AdReward& reward) {
    RewardedVideoAdRewardedEvent(reward.Placement, reward.RewardName, reward.Amount);
  });
  _network->InterstitialReady.Subscribe(_listening, [this] { InterstitialAdReadyEvent(); });
  _network->InterstitialLoadFailed.Subscribe(_listening, [this](const Platform::AdNetworkError& error) {
    InterstitialAdLoadFailedEvent(error.Description, error.Code);
  });
  _network->InterstitialOpened.Subscribe(_listening, [this] { InterstitialAdOpenedEvent(); });
  _network->InterstitialClicked.Subscribe(_listening, [this] { InterstitialAdClickedEvent(); });
  _network->InterstitialShowSucceeded.Subscribe(_listening, [this] { InterstitialAdShowSucceededEvent(); });
  _network->InterstitialShowFailed.Subscribe(_listening, [this](const Platform::AdNetworkError& error) {
    InterstitialAdShowFailedEvent(error.Description, error.Code);
  });
  _network->InterstitialClosed.Subscribe(_listening, [this] { InterstitialAdClosedEvent(); });
  // Pausing is reported by the game's PauseManager and not by the network, but it is tied to the
  // same scope.
  Core::Pause::PauseManager::OnPauseStatusChange().Subscribe(
      _listening, [this](Core::Pause::PauseStatus status) { OnPause(status); });
}

// Renews the scope only. The process-wide flag stays set, so an adapter made later does not start
// the network again.
void IronSourceAdapter::Dispose() { _listening.Renew(); }

// Makes the next player data go through the full start again; the network itself is not touched.
void IronSourceAdapter::ForgetInitialization() { NetworkInitialized() = false; }

// The first call in a process sets the user, starts the network and loads an interstitial. Later
// calls, even on a newer adapter, set the two user ids and stop there. Null data or data of
// another class is ignored, because the cast yields null for both.
void IronSourceAdapter::OnApplyExternalData(ExternalDataPtr externalData) {
  const auto* data = dynamic_cast<const IronSourceExternalData*>(externalData.get());
  if (data == nullptr) return;
  // Comes ahead of Init, so that the network starts with the player already known.
  _network->SetUserId(data->UserId);
  if (NetworkInitialized()) return _network->SetDynamicUserId(data->UserId);
  _network->Init(_config.AppKey());
  LoadInterstitial("");
  NetworkInitialized() = true;
}

// A loaded video is not enough when a placement is named, since that placement may have reached
// its cap. With a video ready and "bonus" capped, "bonus" gives false while an empty name gives
// true.
bool IronSourceAdapter::IsRewardedVideoAvailable(const std::string& placementName) {
  return _network->IsRewardedVideoAvailable() &&
         (placementName.empty() || !_network->IsRewardedVideoPlacementCapped(placementName));
}

// The same rule as for videos, but readiness here depends on an earlier LoadInterstitial.
bool IronSourceAdapter::IsInterstitialAvailable(const std::string& placementName) {
  return _network->IsInterstitialReady() &&
         (placementName.empty() || !_network->IsInterstitialPlacementCapped(placementName));
}

// One loaded interstitial serves whichever placement is shown next, hence the unused name. Calling
// this again while one is ready is harmless.
void IronSourceAdapter::LoadInterstitial(const std::string& /*placementName*/) {
  if (_network->IsInterstitialReady()) {
    return CVLog::Log(LogType::Advertising, LogLevel::Trace,
                      "Skipped loading of IronSource interstitial ad, it was already loaded");
  }
  _network->LoadInterstitial();
}

// The data is optional here: without it, or with another class of data, the dynamic user id stays
// as last set.
void IronSourceAdapter::ShowRewardedVideo(const std::string& placementName, const ExternalDataPtr& externalData) {
  if (const auto* data = dynamic_cast<const IronSourceExternalData*>(externalData.get())) {
    _network->SetDynamicUserId(data->UserId);
  }
  _network->ShowRewardedVideo(placementName);
}

void IronSourceAdapter::ShowInterstitial(const std::string& placementName, const ExternalDataPtr& /*externalData*/) {
  _network->ShowInterstitial(placementName);
}

// Every status other than Pause is passed on as resumed.
void IronSourceAdapter::OnPause(Core::Pause::PauseStatus status) {
  _network->OnApplicationPause(status == Core::Pause::PauseStatus::Pause);
}

// The settings are read anew at each call. If the asset does not load, the adapter is still made,
// with empty app keys.
std::vector<std::shared_ptr<IAdvertisingAdapter>> IronSourceAdvertisingFactory::GetAdapterList() {
  const auto config = LoadConfigAsset<IronSourceConfig>(IronSourceConfigPath);
  return {_container->Create<IronSourceAdapter>(config ? *config : IronSourceConfig())};
}

}  // namespace CV::Framework::Advertising
