/*
 * Answers a request for the video rewards of a placement with one fixed offer of coins, the same
 * for each caller, and neither reads nor changes an account.
 */
#include "server/economy/VideoRewards.h"

namespace Plumtide::Server {
namespace {

constexpr int CoinsPerVideo = 100;
/// Seconds that a placement rests after a video.
constexpr int Cooldown = 300;

}  // namespace

void VideoRewards::Initialize() { _web->On("GET users/{user}/rewards/video", this, &VideoRewards::Rewards); }

Json VideoRewards::Rewards(Account& /*caller*/, const WebRequest& request) {
  Json rewards = Json::Array();
  // Without a placement the list stays empty, and the answer still carries its rewards field.
  if (!request.Field("placementID").empty()) {
    rewards.Add(Json::Object({{"id", 1},
                              {"rewardType", "Coins"},
                              {"rewardValue", CoinsPerVideo},
                              {"availableIn", 0},
                              {"defaultCooldown", Cooldown}}));
  }
  return Json::Object({{"rewards", rewards}});
}

}  // namespace Plumtide::Server
