/*
 * Passes links on to the platform's browser call and escapes parts of them by percent encoding,
 * keeping no state.
 */
#include "framework/core/url/UrlHelper.h"

#include "platform/device/Browser.h"
#include "platform/text/Encoding.h"

namespace CV::Framework::Core::Url {

bool UrlHelper::OpenUrl(const std::string& url) { return Browser::OpenUrl(url); }

std::string UrlHelper::MyEscapeURL(std::string_view url) const { return PercentEncode(url); }

}  // namespace CV::Framework::Core::Url
