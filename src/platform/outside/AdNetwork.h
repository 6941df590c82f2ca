#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/reflection/Describe.h"

namespace Platform {

struct AdNetworkError {
  std::string Description;
  int Code = 0;
};

/// What the player earned by watching a rewarded video.
struct AdReward {
  std::string Placement;
  std::string RewardName;
  int Amount = 0;
};

/// The outside network that plays rewarded videos and interstitials. Its events come on the main thread.
class IAdNetwork {
 public:
  virtual ~IAdNetwork() = default;
  virtual void ValidateIntegration() = 0;
  virtual void SetAdaptersDebug(bool enabled) = 0;
  virtual void Init(const std::string& appKey) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetDynamicUserId(const std::string& userId) = 0;
  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual bool IsRewardedVideoPlacementCapped(const std::string& placement) const = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual bool IsInterstitialPlacementCapped(const std::string& placement) const = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowRewardedVideo(const std::string& placement) = 0;
  virtual void ShowInterstitial(const std::string& placement) = 0;
  virtual void OnApplicationPause(bool paused) = 0;

  Event<> RewardedVideoOpened;
  Event<> RewardedVideoClosed;
  Event<bool> RewardedVideoAvailabilityChanged;
  Event<AdNetworkError> RewardedVideoShowFailed;
  Event<AdReward> RewardedVideoRewarded;
  Event<> InterstitialReady;
  Event<AdNetworkError> InterstitialLoadFailed;
  Event<> InterstitialOpened;
  Event<> InterstitialClicked;
  Event<> InterstitialShowSucceeded;
  Event<AdNetworkError> InterstitialShowFailed;
  Event<> InterstitialClosed;
};

/// Stands in for it, and shows no ads: it keeps each call as a line, which tests read back, and plays a shown ad
/// as the network would report it, opened, rewarded and closed at once.
class LocalAdNetwork final : public Object, public IAdNetwork {
 public:
  DESCRIBE_BASES(LocalAdNetwork, IAdNetwork)

  void ValidateIntegration() override { Calls.emplace_back("ValidateIntegration"); }
  void SetAdaptersDebug(bool enabled) override { Calls.push_back(fmt::format("SetAdaptersDebug {}", enabled)); }
  void Init(const std::string& appKey) override { Calls.push_back("Init " + appKey); }
  void SetUserId(const std::string& userId) override { Calls.push_back("SetUserId " + userId); }
  void SetDynamicUserId(const std::string& userId) override { Calls.push_back("SetDynamicUserId " + userId); }
  bool IsRewardedVideoAvailable() const override { return HasRewardedVideo; }
  bool IsRewardedVideoPlacementCapped(const std::string& placement) const override {
    return Capped.contains(placement);
  }
  bool IsInterstitialReady() const override { return HasInterstitial; }
  bool IsInterstitialPlacementCapped(const std::string& placement) const override { return Capped.contains(placement); }
  void LoadInterstitial() override;
  void ShowRewardedVideo(const std::string& placement) override;
  void ShowInterstitial(const std::string& placement) override;
  void OnApplicationPause(bool paused) override { Calls.push_back(fmt::format("OnApplicationPause {}", paused)); }

  std::vector<std::string> Calls;
  bool HasRewardedVideo = true;
  bool HasInterstitial = false;
  std::set<std::string> Capped;
};

}  // namespace Platform
