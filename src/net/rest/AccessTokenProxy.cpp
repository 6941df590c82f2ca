#include "net/rest/AccessTokenProxy.h"

#include "net/rest/AccessTokenService.h"

namespace CV::Framework::HttpClient::Rest {

bool AccessTokenProxy::IsTokenError(const ErrorInfo& errorInfo) {
  return errorInfo.Type == ErrorType::Data || errorInfo.HttpStatusCode == TokenInvalidCode ||
         errorInfo.Code == AccessTokenInvalidCode || errorInfo.Code == AccessTokenNoAccessCode;
}

void AccessTokenProxy::AddHeaders(HttpHeaders& headers) const {
  RestProxy::AddHeaders(headers);
  headers.Set("CV-Context-Authentication-Token", WebAuthInfo->AccessToken());
}

Task<std::optional<ErrorInfo>> AccessTokenProxy::Perform(Request request) {
  // Without a token the call still goes out, and the server's answer says what is wrong.
  if (request.WithToken) co_await _accessTokenService->RequestAccessToken(false);
  const std::optional<ErrorInfo> error = co_await RestProxy::Perform(request);
  if (!request.WithToken || !error || !IsTokenError(*error)) co_return error;

  if (!co_await _accessTokenService->RequestAccessToken(true)) co_return error;
  AddTokenParameter(request);
  co_return co_await RestProxy::Perform(std::move(request));
}

void AccessTokenProxy::AddTokenParameter(Request& request) const {
  const std::string& token = WebAuthInfo->AccessToken();
  if (auto* sections = std::get_if<MultipartSections>(&request.Body)) {
    sections->push_back({.Name = "accessToken", .Data = ToBytes(token)});
  } else {
    std::get<Parameters>(request.Body)["accessToken"] = token;
  }
}

}  // namespace CV::Framework::HttpClient::Rest
