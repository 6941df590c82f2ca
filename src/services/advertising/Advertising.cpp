/*
 * Loads and shows ads through a set of adapters and keeps, for each placement, the rewards and
 * cooldown that the web API reported. Init creates the adapters, and may run again to replace
 * them. Reward info is requested once both a user and a list of placements are known, after a
 * cooldown, and as rewarded videos become available or close. Each successful response updates
 * `_rewards`, which decides whether a rewarded video counts as available and what it pays.
 * Interstitials can also go through restriction handlers, which choose the placement or refuse.
 */
#include "services/advertising/Advertising.h"

#include "framework/core/features/FeaturesConfig.h"
#include "framework/core/logging/CVLog.h"
#include "net/rest/HttpSignals.h"
#include "platform/reflection/TypeName.h"
#include "services/advertising/RewardedVideoProxy.h"

using CV::Framework::Core::Timers::IIntervalTimer;

namespace CV::Framework::Advertising {
namespace {

// Every bit of the flag has to be set, which matters for a flag that combines several. With a flag
// of 0b110, a status of 0b010 gives false.
bool Has(int status, RewardedAdStatus flag) { return (status & static_cast<int>(flag)) == static_cast<int>(flag); }

}  // namespace

// Leaves out OnShowRestrictedInterstitial, which Init subscribes once there are adapters to show
// an ad with.
void AdvertisingManager::Initialize() {
  _rewardedStatus = static_cast<int>(RewardedAdStatus::BeforeFirstOpen);
  _signalSubscriber->Subscribe(this, &AdvertisingManager::OnRegisterHandler);
  _signalSubscriber->Subscribe(this, &AdvertisingManager::OnRewarded);
  _signalSubscriber->Subscribe(this, &AdvertisingManager::OnRewardInfo);
  _signalSubscriber->Subscribe(this, &AdvertisingManager::OnAvailabilityChanged);
  _signalSubscriber->Subscribe(this, &AdvertisingManager::OnUserDataUpdated);
  _signalSubscriber->Subscribe(this, &AdvertisingManager::OnClosed);
}

// Also unsubscribes the handler that Init subscribed, so the list here is one longer than in
// Initialize.
void AdvertisingManager::Dispose() {
  DisposeAdapters();
  _signalSubscriber->Unsubscribe(this, &AdvertisingManager::OnShowRestrictedInterstitial);
  _signalSubscriber->Unsubscribe(this, &AdvertisingManager::OnRegisterHandler);
  _signalSubscriber->Unsubscribe(this, &AdvertisingManager::OnRewarded);
  _signalSubscriber->Unsubscribe(this, &AdvertisingManager::OnRewardInfo);
  _signalSubscriber->Unsubscribe(this, &AdvertisingManager::OnAvailabilityChanged);
  _signalSubscriber->Unsubscribe(this, &AdvertisingManager::OnUserDataUpdated);
  _signalSubscriber->Unsubscribe(this, &AdvertisingManager::OnClosed);
}

// The default adapter is reset along with the map. Init picks a default only when there is none,
// so otherwise it would keep one that has been disposed of.
void AdvertisingManager::DisposeAdapters() {
  for (const auto& [type, adapter] : _adapters) adapter->Dispose();
  _adapters.clear();
  _defaultAdapter = nullptr;
}

void AdvertisingManager::Init(ExternalDataPtr externalData) {
  DisposeAdapters();
  for (const auto& adapter : _factory->GetAdapterList()) {
    // Each adapter gets its external data and its signal sender before it is stored and can be
    // asked to load or show anything.
    adapter->ApplyExternalData(externalData);
    adapter->SetSignalSender(*_signalSender);
    // The first adapter in the factory's list becomes the default, which serves the calls that
    // name no adapter type.
    if (!_defaultAdapter) _defaultAdapter = adapter;
    // Through a reference, typeid gives the concrete class, which callers use to select an
    // adapter. Applied to the pointer it would give the same type for all. Of two adapters of one
    // class, the map keeps the first.
    const IAdvertisingAdapter& concrete = *adapter;
    _adapters.emplace(std::type_index(typeid(concrete)), adapter);
  }
  // Subscribed exactly once, however often the adapters are made anew.
  _signalSubscriber->Unsubscribe(this, &AdvertisingManager::OnShowRestrictedInterstitial);
  _signalSubscriber->Subscribe(this, &AdvertisingManager::OnShowRestrictedInterstitial);
}

void AdvertisingManager::OnRegisterHandler(const RegisterRestrictedAdsHandlerSignal& signal) {
  if (!signal.Handler) return;
  const IRestrictionHandler& handler = *signal.Handler;
  // The key is the name of the handler's concrete class, so a signal that asks for a handler has
  // to use that same dotted name. A second handler of the same class is reported and the first
  // stays.
  const std::string name = DottedTypeName(typeid(handler));
  if (!_restrictionHandlers.emplace(name, signal.Handler).second) {
    CVLog::LogError(LogType::Advertising, "A restriction handler {0} is registered already", name);
  }
}

bool AdvertisingManager::IsAdAvailable(AdvertisingType type, const std::string& placementName) {
  const auto anyAdapter = [&](bool (IAdvertisingAdapter::*available)(const std::string&)) {
    // One adapter that has the ad is enough, and the search stops there.
    return std::ranges::any_of(_adapters, [&](const auto& entry) { return (*entry.second.*available)(placementName); });
  };
  switch (type) {
    case AdvertisingType::Interstitial:
      return anyAdapter(&IAdvertisingAdapter::IsInterstitialAvailable);
    case AdvertisingType::RewardedVideo: {
      const auto placement = _rewards.find(placementName);
      // A rewarded video is unavailable until reward info for its placement has arrived, even if
      // an adapter has one loaded.
      if (placement == _rewards.end()) return false;
      // During the cooldown the adapters aren't asked at all. With 30 left the answer is false,
      // and with 0 or no timer it is up to them.
      if (placement->second.Timer && placement->second.Timer->TimeLeft() > 0) return false;
      return anyAdapter(&IAdvertisingAdapter::IsRewardedVideoAvailable);
    }
  }
  return false;
}

// Returns null for a type that has no adapter. Load and Show both handle that, so the callers pass
// it on unchecked.
IAdvertisingAdapter* AdvertisingManager::AdapterOf(std::type_index adapterType) const {
  const auto adapter = _adapters.find(adapterType);
  return adapter != _adapters.end() ? adapter->second.get() : nullptr;
}

void AdvertisingManager::LoadAd(AdvertisingType type, const std::string& placementName) {
  Load(_defaultAdapter.get(), type, placementName);
}

void AdvertisingManager::LoadAd(std::type_index adapterType, AdvertisingType type, const std::string& placementName) {
  Load(AdapterOf(adapterType), type, placementName);
}

void AdvertisingManager::Load(IAdvertisingAdapter* adapter, AdvertisingType type, const std::string& placementName) {
  // Loading without an adapter does nothing and reports nothing, unlike Show, which answers
  // through the callback.
  if (adapter == nullptr) return;
  if (type == AdvertisingType::Interstitial) adapter->LoadInterstitial(placementName);
  if (type == AdvertisingType::RewardedVideo) adapter->LoadRewardedVideo(placementName);
}

void AdvertisingManager::ShowAd(AdvertisingType type, const std::string& placementName, AdvertisingCallback callback,
                                ExternalDataPtr externalData) {
  Show(_defaultAdapter.get(), type, placementName, std::move(callback), std::move(externalData));
}

void AdvertisingManager::ShowAd(std::type_index adapterType, AdvertisingType type, const std::string& placementName,
                                AdvertisingCallback callback, ExternalDataPtr externalData) {
  Show(AdapterOf(adapterType), type, placementName, std::move(callback), std::move(externalData));
}

void AdvertisingManager::Show(IAdvertisingAdapter* adapter, AdvertisingType type, const std::string& placementName,
                              AdvertisingCallback callback, ExternalDataPtr externalData) {
  // Availability is checked again at this point, so a caller need not have asked first. A refusal
  // reaches the callback during this call, before ShowAd returns.
  if (adapter == nullptr || !IsAdAvailable(type, placementName)) {
    callback({type, false, "Ad is not available or adapter is null"});
    return CVLog::LogWarning(LogType::Advertising, "{0} {1} is not loaded!", EnumName(type), placementName);
  }
  CVLog::Log(LogType::Advertising, "Showing {0} {1}", EnumName(type), placementName);
  if (type == AdvertisingType::Interstitial) adapter->ShowInterstitial(placementName, callback, externalData);
  if (type == AdvertisingType::RewardedVideo) adapter->ShowRewardedVideo(placementName, callback, externalData);
}

void AdvertisingManager::OnShowRestrictedInterstitial(const ShowRestrictedInterstitialSignal& signal) {
  const auto handler = _restrictionHandlers.find(signal.RestrictionHandlerName);
  if (handler == _restrictionHandlers.end()) {
    return CVLog::LogError(LogType::Advertising, "Cant find handler with name {0}", signal.RestrictionHandlerName);
  }
  // The handler decides by returning a placement, and an empty one means that no ad may be shown.
  // The flag is true here and false in IsInterstitialRestricted, which only asks, so a handler can
  // tell the two apart.
  const std::string placementId = handler->second->GetInterstitialPlacementId(signal.Parameters, true);
  if (placementId.empty()) {
    return CVLog::Log(LogType::Advertising, "Ads was restricted by handler {0}", signal.RestrictionHandlerName);
  }
  ShowAd(AdvertisingType::Interstitial, placementId);
}

bool AdvertisingManager::IsInterstitialRestricted(const std::string& restrictionHandlerName,
                                                  const AdParameters& parameters) {
  const auto handler = _restrictionHandlers.find(restrictionHandlerName);
  if (handler == _restrictionHandlers.end()) {
    CVLog::LogError(LogType::Advertising, "Cant find handler with name {0}", restrictionHandlerName);
    // An unknown handler counts as a restriction, so a wrong name suppresses the ad instead of
    // letting it through.
    return true;
  }
  if (!handler->second->GetInterstitialPlacementId(parameters, false).empty()) return false;
  CVLog::Log(LogType::Advertising, "Interstitial Ads restricted by handler {0}", restrictionHandlerName);
  return true;
}

void AdvertisingManager::RegisterPlacementIdList(std::vector<std::string> placementList) {
  _placements = std::move(placementList);
  // Without a user the list is only stored, and OnUserDataUpdated requests the info when an id
  // arrives. The list and the user can therefore come in either order.
  if (_userId != 0) RequestRewardInfo(_placements, false);
}

// Sends one request per placement, so the responses come back separately. Nothing is sent if no
// list has been registered or rewarded videos are turned off.
void AdvertisingManager::RequestRewardInfo(const std::optional<std::vector<std::string>>& placements,
                                           bool afterWatchingVideo) {
  if (!placements || !FeaturesConfig::RewardedVideoEnabled()) return;
  for (const std::string& placement : *placements) {
    _signalSender->Send(
        GetRewardInfoRequest{.AfterWatchingVideo = afterWatchingVideo, .RewardedVideoPlacementName = placement});
  }
}

void AdvertisingManager::OnRewardInfo(const GetRewardInfoResponse& response) {
  // A failed response changes nothing: the earlier rewards and a running cooldown stay as they
  // are.
  if (!response.Success) return;
  std::vector<RewardData> rewards;
  for (const Reward& reward : response.Rewards.value_or(std::vector<Reward>())) {
    rewards.push_back({.RewardType = reward.RewardType, .RewardValue = reward.RewardValue});
  }
  std::shared_ptr<IIntervalTimer<std::string>> timer;
  // A cooldown below 1 starts no timer, so the placement depends on the adapters alone.
  if (response.Cooldown >= 1) {
    // A placement has at most one timer in the map. The old one goes back to the pool before
    // another is taken, as the new entry below replaces the pointer to it.
    if (const auto old = _rewards.find(response.PlacementName); old != _rewards.end() && old->second.Timer) {
      _timerPool->Put(old->second.Timer);
    }
    timer = _timerPool->Get();
    // The placement name travels with the timer and comes back with each tick, which is how
    // OnTimerTick knows whose time it reports.
    timer->StartTimer(response.Cooldown, response.PlacementName, TimerInterval,
                      {this, &AdvertisingManager::OnTimerFinished});
    timer->Subscribe({this, &AdvertisingManager::OnTimerTick});
  }
  // Stored before the announcement, because IsAdAvailable reads this entry. A response with a
  // cooldown is thus announced as unavailable while time is left, but with its rewards.
  _rewards[response.PlacementName] = {.Timer = timer, .Rewards = std::move(rewards)};
  AnnounceAvailability(response.PlacementName);
}

// Rewards are absent for a placement with no entry, and an empty list for one whose response named
// none. Listeners can tell the two apart.
void AdvertisingManager::AnnounceAvailability(const std::string& placementName) {
  const auto placement = _rewards.find(placementName);
  _signalSender->Send(RewardedVideoAdAvailableSignal{
      .PlacementName = placementName,
      .IsAvailable = IsAdAvailable(AdvertisingType::RewardedVideo, placementName),
      .Rewards = placement != _rewards.end() ? std::optional(placement->second.Rewards) : std::nullopt});
}

void AdvertisingManager::OnTimerTick(const std::string& placementName, std::int64_t timeLeft) {
  _signalSender->Send(AdTimerTickSignal{.PlacementName = placementName, .TimeLeft = timeLeft});
}

// The callback doesn't say which timer has finished, so all are examined. If one placement has 0
// left and another 12, only the first is released and asked about again.
void AdvertisingManager::OnTimerFinished() {
  std::vector<std::string> rested;
  for (auto& [placement, data] : _rewards) {
    if (!data.Timer || data.Timer->TimeLeft() > 0) continue;
    data.Timer->Unsubscribe({this, &AdvertisingManager::OnTimerTick});
    _timerPool->Put(data.Timer);
    // Clearing the pointer keeps a timer that is back in the pool from being read by IsAdAvailable
    // or returned a second time.
    data.Timer = nullptr;
    rested.push_back(placement);
  }
  // Requests go out after the loop, because a response handled at once would change `_rewards`
  // while it is being walked. Availability isn't announced here but when the new response arrives.
  for (const std::string& placement : rested) RequestRewardInfo(std::vector{placement}, false);
}

void AdvertisingManager::OnRewarded(const RewardedVideoAdRewardedInternalSignal& signal) {
  // Payouts come only for placements whose rewards the web API named; any other pays nothing.
  const auto placement = _rewards.find(signal.PlacementName);
  _signalSender->Send(RewardedVideoAdRewardedSignal{
      .PlacementName = signal.PlacementName,
      .Rewards = placement != _rewards.end() ? std::optional(placement->second.Rewards) : std::nullopt});
}

void AdvertisingManager::OnAvailabilityChanged(const VideoAvailabilityChangedSignal& signal) {
  if (!FeaturesConfig::RewardedVideoEnabled()) return;
  if (!signal.IsAvailable) {
    // Losing availability only clears the bit and requests nothing. The next gain sets it again
    // and runs the check.
    _rewardedStatus &= ~static_cast<int>(RewardedAdStatus::Available);
    return;
  }
  _rewardedStatus |= static_cast<int>(RewardedAdStatus::Available);
  CheckRewardedStatus();
}

void AdvertisingManager::OnClosed(const RewardedVideoAdClosedSignal& /*signal*/) {
  if (!FeaturesConfig::RewardedVideoEnabled()) return;
  _rewardedStatus |= static_cast<int>(RewardedAdStatus::Closed);
  CheckRewardedStatus();
}

// The first event, be it availability or closing, uses up BeforeFirstOpen and requests info as not
// following a video. Later events request it as following one, and only once all the bits of
// ReadyToCheck are set.
void AdvertisingManager::CheckRewardedStatus() {
  if (Has(_rewardedStatus, RewardedAdStatus::BeforeFirstOpen)) {
    _rewardedStatus &= ~static_cast<int>(RewardedAdStatus::BeforeFirstOpen);
    RequestRewardInfo(_placements, false);
  } else if (Has(_rewardedStatus, RewardedAdStatus::ReadyToCheck)) {
    RequestRewardInfo(_placements, true);
  }
}

void AdvertisingManager::OnUserDataUpdated(const HttpClient::UserDataUpdatedSignal& signal) {
  // A repeated update for the same user is ignored, so the requests go out only when the id
  // changes. The id is stored first, as RegisterPlacementIdList goes by it.
  if (signal.UserId == _userId) return;
  _userId = signal.UserId;
  RequestRewardInfo(_placements, false);
}

}  // namespace CV::Framework::Advertising
