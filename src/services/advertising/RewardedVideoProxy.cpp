/*
 * Answers each request for reward info with a REST call for the current user, and sends a response
 * signal whether or not the call succeeded.
 */
#include "services/advertising/RewardedVideoProxy.h"

namespace CV::Framework::Advertising {

void RewardedVideoProxy::OnInitialize() {
  SignalSubscriber->Subscribe(_listening, [this](const GetRewardInfoRequest& request) {
    GetRewardInfo(request.AfterWatchingVideo, request.RewardedVideoPlacementName);
  });
}

// The name is taken by value because the coroutine may still be running when the request signal is
// gone.
Task<> RewardedVideoProxy::GetRewardInfo(bool afterWatchingVideo, std::string placementName) {
  const auto reply = co_await GetRequestWithToken<RewardsResponse>(
      fmt::format("users/{0}/rewards/video", WebAuthInfo->UserId),
      {{"gameID", std::to_string(WebAuthInfo->GameId)}, {"placementID", placementName}});
  GetRewardInfoResponse response;
  if (reply.Succeeded()) {
    const std::vector<Reward> rewards = reply.Value ? reply.Value->Rewards : std::vector<Reward>();
    response.Success = true;
    response.PlacementName = placementName;
    response.Rewards = rewards;
    // Only the first reward counts: with AvailableIn 30 and DefaultCooldown 300, the cooldown is
    // 300 after a video and 30 otherwise.
    if (!rewards.empty()) response.Cooldown = afterWatchingVideo ? rewards[0].DefaultCooldown : rewards[0].AvailableIn;
  }
  // A failure says nothing of its placement, and the manager drops it.
  SignalSender->Send(response);
}

}  // namespace CV::Framework::Advertising
