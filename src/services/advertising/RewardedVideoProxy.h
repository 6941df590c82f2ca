/*
 * Carries the exchange about rewarded videos: a request signal comes in, the proxy asks the web
 * service, and a response signal goes out. The JSON types map the names in the reply onto the
 * fields. The proxy adds no public call of its own, so features reach it through the signals.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/rest/AccessTokenProxy.h"
#include "net/rest/HttpSignals.h"

namespace CV::Framework::Advertising {

struct GetRewardInfoRequest : HttpClient::HttpRequestSignal {
  DESCRIBE(GetRewardInfoRequest, (HttpClient::HttpRequestSignal), (AfterWatchingVideo, RewardedVideoPlacementName))
  void Clear() { *this = {}; }
  // Chooses which of a reward's two times becomes the cooldown in the response.
  bool AfterWatchingVideo = false;
  std::string RewardedVideoPlacementName;
};

struct Reward {
  DESCRIBE(Reward, (), (AvailableIn, DefaultCooldown, Id, RewardType, RewardValue))
  static constexpr JsonName JsonNames[]{{"AvailableIn", "availableIn"},
                                        {"DefaultCooldown", "defaultCooldown"},
                                        {"Id", "id"},
                                        {"RewardType", "rewardType"},
                                        {"RewardValue", "rewardValue"}};
  /// Seconds until the placement is offered.
  int AvailableIn = 0;
  /// Seconds of waiting after a watched video.
  int DefaultCooldown = 0;
  int Id = 0;
  std::string RewardType;
  int RewardValue = 0;
};

struct RewardsResponse {
  DESCRIBE(RewardsResponse, (), (Rewards))
  static constexpr JsonName JsonNames[]{{"Rewards", "rewards"}};
  std::vector<Reward> Rewards;
};

struct GetRewardInfoResponse : HttpClient::HttpResponseSignal {
  DESCRIBE(GetRewardInfoResponse, (HttpClient::HttpResponseSignal), (PlacementName, Cooldown, Rewards))
  std::string PlacementName;
  // In seconds. It stays 0 after a failure and when the reply holds no rewards.
  int Cooldown = 0;
  // Absent after a failure, but an empty list when the call succeeded without rewards.
  std::optional<std::vector<Reward>> Rewards;
};

/// What watching a video on a placement pays, and how long the placement then rests.
class RewardedVideoProxy final : public HttpClient::Rest::AccessTokenProxy {
 public:
  DESCRIBE_BASES(RewardedVideoProxy, AccessTokenProxy)

 private:
  void OnInitialize() override;
  void OnDispose() override { _listening.Renew(); }
  Task<> GetRewardInfo(bool afterWatchingVideo, std::string placementName);

  // Holds the subscription whose callback captures this, so that must not outlast the proxy.
  Scope _listening{this};
};

}  // namespace CV::Framework::Advertising
