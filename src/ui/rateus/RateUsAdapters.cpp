/*
 * Builds the links that open a store page or a mail draft, and runs Google Play's review form. The
 * base adapter fills a template with what its subclass supplies and hands the result to OpenUrl.
 */
#include "ui/rateus/RateUsAdapters.h"

#include "framework/core/logging/CVLog.h"
#include "platform/host/Application.h"

namespace CV::Framework::RateUs {

// The template comes from a virtual call, so it can't be checked at compile time and needs
// fmt::runtime.
void RateUsAdapter::OpenStore() { OpenUrl(fmt::format(fmt::runtime(GetRateUsLink()), AppIdentifier())); }

void RateUsAdapter::SendFeedback(const std::string& subject, const std::string& text) {
  if (!_rateUsConfig || _rateUsConfig->FeedBackEmailAddress.empty()) return;
  // Both texts are escaped, since a bare & in the body would end that field of the link.
  OpenUrl(fmt::format(MailUrlTemplate, _rateUsConfig->FeedBackEmailAddress, _urlHelper->MyEscapeURL(subject),
                      _urlHelper->MyEscapeURL(text)));
}

std::string AndroidRateUsAdapter::AppIdentifier() const { return Application::Identifier(); }

Task<> GooglePlayRateUsAdapter::RunReviewFlow() {
  const ReviewRequest request = co_await _reviewManager->RequestReviewFlow();
  if (request.Error != ReviewErrorCode::NoError) {
    CVLog::LogError(LogType::RateUs, "RequestReviewFlow completed with error {0}", EnumName(request.Error));
    co_return;
  }
  // The launch needs the ReviewInfo from the request, which is why a failed request ends the flow
  // early.
  const ReviewErrorCode error = co_await _reviewManager->LaunchReviewFlow(request.ReviewInfo);
  if (error != ReviewErrorCode::NoError) {
    CVLog::LogError(LogType::RateUs, "LaunchReviewFlow completed with error {0}", EnumName(error));
  }
}

}  // namespace CV::Framework::RateUs
