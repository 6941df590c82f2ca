#pragma once

#include <optional>
#include <string>

#include "platform/reflection/Describe.h"
#include "platform/tasks/Task.h"

namespace Platform {

enum class ReviewErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow, PlayStoreNotFound };
DESCRIBE_ENUM(ReviewErrorCode, NoError, ErrorRequestingFlow, ErrorLaunchingFlow, PlayStoreNotFound)

struct ReviewRequest {
  ReviewErrorCode Error = ReviewErrorCode::NoError;
  /// Good for one launch.
  std::string ReviewInfo;
};

/// The app store's own rating form. The store decides whether a launch shows it, and never tells.
class IReviewManager {
 public:
  virtual ~IReviewManager() = default;

  virtual Task<ReviewRequest> RequestReviewFlow() = 0;
  virtual Task<ReviewErrorCode> LaunchReviewFlow(std::string reviewInfo) = 0;
};

/// Stands in for it, as a store that always decides against showing the form.
class LocalReviewManager final : public Object, public IReviewManager {
 public:
  DESCRIBE_BASES(LocalReviewManager, IReviewManager)

  Task<ReviewRequest> RequestReviewFlow() override;
  Task<ReviewErrorCode> LaunchReviewFlow(std::string reviewInfo) override;

  int Launches() const { return _launches; }
  /// While set, the step that it names fails; a missing store fails the request.
  ReviewErrorCode Failure = ReviewErrorCode::NoError;

 private:
  std::optional<std::string> _issued;
  int _launches = 0;
};

}  // namespace Platform
