#pragma once

#include <optional>
#include <string>

#include "accounts/flows/unlinking/SsoUnlinkingManager.h"
#include "net/rest/AccessTokenProxy.h"
#include "net/rest/HttpSignals.h"

namespace CV::Framework::HttpClient {
class WebAuthInfo;
}

namespace CV::Framework::Users::SsoUnlinking::Rest::Requests {

struct SsoUnlinkRequest : HttpClient::HttpRequestSignal {
  DESCRIBE(SsoUnlinkRequest, (HttpRequestSignal), (Provider))
  SsoProvider Provider = SsoProvider::Undefined;
};

}  // namespace CV::Framework::Users::SsoUnlinking::Rest::Requests

namespace CV::Framework::Users::SsoUnlinking::Rest {

/// Asks the web API to disconnect a provider from the account.
class SsoUnlinkingProxy final : public HttpClient::Rest::AccessTokenProxy {
 public:
  DESCRIBE_BASES(SsoUnlinkingProxy, AccessTokenProxy)

 private:
  void OnInitialize() override;
  Task<> Unlink(Requests::SsoUnlinkRequest request);

  Inject<HttpClient::WebAuthInfo> _webAuthInfo;
};

}  // namespace CV::Framework::Users::SsoUnlinking::Rest

namespace CV::Framework::Users::SsoUnlinking {

/// What the server's refusal says: "code: message" for a positive code, else the message.
std::optional<std::string> UnlinkError(const std::optional<HttpClient::Rest::ErrorInfo>& errorInfo);

}  // namespace CV::Framework::Users::SsoUnlinking
