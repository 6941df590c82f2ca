/*
 * Notes each call and then raises its events before returning, so handlers run inside the call.
 */
#include "platform/outside/AdNetwork.h"

namespace Platform {

void LocalAdNetwork::LoadInterstitial() {
  Calls.emplace_back("LoadInterstitial");
  HasInterstitial = true;
  InterstitialReady.Raise();
}

void LocalAdNetwork::ShowRewardedVideo(const std::string& placement) {
  Calls.push_back("ShowRewardedVideo " + placement);
  RewardedVideoOpened.Raise();
  RewardedVideoRewarded.Raise({.Placement = placement, .RewardName = "reward", .Amount = 1});
  RewardedVideoClosed.Raise();
}

void LocalAdNetwork::ShowInterstitial(const std::string& placement) {
  Calls.push_back("ShowInterstitial " + placement);
  // Cleared before the events, so that a handler which loads the next interstitial does not have
  // its result overwritten.
  HasInterstitial = false;
  InterstitialOpened.Raise();
  InterstitialShowSucceeded.Raise();
  InterstitialClosed.Raise();
}

}  // namespace Platform
