#pragma once

#include <string>
#include <string_view>

#include "net/rest/AccessTokenProxy.h"
#include "net/rest/HttpSignals.h"

namespace CV::Framework::HttpClient {
class WebAuthInfo;
}

namespace CV::Framework::Users::AccountRemoval::Rest::Requests {

struct AccountCancelRequest : HttpClient::HttpRequestSignal {
  DESCRIBE_BASES(AccountCancelRequest, HttpRequestSignal)
};

}  // namespace CV::Framework::Users::AccountRemoval::Rest::Requests

namespace CV::Framework::Users::AccountRemoval::Rest::Responses {

struct AccountCancelResponse : HttpClient::HttpResponseSignal {
  DESCRIBE_BASES(AccountCancelResponse, HttpResponseSignal)
};

}  // namespace CV::Framework::Users::AccountRemoval::Rest::Responses

namespace CV::Framework::Users::AccountRemoval::Rest {

/// Asks the web API to cancel the account, or to take it out of the archive.
class AccountRemovalProxy final : public HttpClient::Rest::AccessTokenProxy {
 public:
  DESCRIBE_BASES(AccountRemovalProxy, AccessTokenProxy)

 private:
  void OnInitialize() override;
  Task<> CancelAccount();
  Task<> UnmarkArchive();
  std::string UserPath(std::string_view rest) const;

  Inject<HttpClient::WebAuthInfo> _webAuthInfo;
};

}  // namespace CV::Framework::Users::AccountRemoval::Rest
