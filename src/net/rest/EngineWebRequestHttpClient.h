#pragma once

#include "net/rest/IHttpClient.h"
#include "platform/reflection/Describe.h"

namespace CV::Framework::HttpClient {

/// Sends each request with the platform's HTTP, and logs every response with its secrets masked.
class EngineWebRequestHttpClient final : public Object, public IHttpClient {
 public:
  DESCRIBE_BASES(EngineWebRequestHttpClient, IHttpClient)

  void Send(HttpRequest request, const HttpHeaders& headers, ResponseHandlers handlers) override;

 private:
  Task<> Transfer(HttpRequest request, ResponseHandlers handlers);
};

namespace EngineWebRequestExtensions {

/// Skips, with a warning, a header whose name or value is empty.
void SetHeaders(HttpRequest& request, const HttpHeaders& headers);

}  // namespace EngineWebRequestExtensions
}  // namespace CV::Framework::HttpClient
