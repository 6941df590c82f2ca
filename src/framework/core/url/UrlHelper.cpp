#include "framework/core/url/UrlHelper.h"

#include "platform/device/Browser.h"
#include "platform/text/Encoding.h"

namespace CV::Framework::Core::Url {

void UrlHelper::OpenUrl(const std::string& url) { Browser::OpenUrl(url); }

std::string UrlHelper::MyEscapeURL(std::string_view url) const { return PercentEncode(url); }

}  // namespace CV::Framework::Core::Url
