/*
 * Issues a token on request and accepts it for one launch; a Failure of ErrorLaunchingFlow passes
 * the request and shows only at the launch.
 */
#include "platform/outside/ReviewManager.h"

#include "platform/tasks/Waits.h"

namespace Platform {

Task<ReviewRequest> LocalReviewManager::RequestReviewFlow() {
  co_await NextFrame();
  if (Failure != ReviewErrorCode::NoError && Failure != ReviewErrorCode::ErrorLaunchingFlow)
    co_return {.Error = Failure};
  _issued = "review-" + std::to_string(_launches);
  co_return {.ReviewInfo = *_issued};
}

Task<ReviewErrorCode> LocalReviewManager::LaunchReviewFlow(std::string reviewInfo) {
  co_await NextFrame();
  // The token is used up even when the launch fails, so another try needs a new request.
  const bool issued = std::exchange(_issued, std::nullopt) == reviewInfo;
  if (!issued || Failure == ReviewErrorCode::ErrorLaunchingFlow) co_return ReviewErrorCode::ErrorLaunchingFlow;
  ++_launches;
  co_return ReviewErrorCode::NoError;
}

}  // namespace Platform
