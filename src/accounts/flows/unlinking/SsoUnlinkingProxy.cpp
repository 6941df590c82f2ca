#include "accounts/flows/unlinking/SsoUnlinkingProxy.h"

#include "accounts/users/UsersSignals.h"
#include "net/rest/WebAuthInfo.h"
#include "platform/text/Strings.h"

using CV::Framework::Users::SsoUnlinking::Rest::Requests::SsoUnlinkRequest;
using CV::Framework::Users::SsoUnlinking::Rest::Responses::SsoUnlinkResponse;

namespace CV::Framework::Users::SsoUnlinking {

std::optional<std::string> UnlinkError(const std::optional<HttpClient::Rest::ErrorInfo>& errorInfo) {
  if (!errorInfo) return std::nullopt;
  const std::string message = errorInfo->Message.value_or("");
  return errorInfo->Code >= 1 ? fmt::format("{0}: ", errorInfo->Code) + message : message;
}

}  // namespace CV::Framework::Users::SsoUnlinking

namespace CV::Framework::Users::SsoUnlinking::Rest {
namespace {

struct SsoUnlinkResponseDto {
  DESCRIBE(SsoUnlinkResponseDto, (), (Result))
  static constexpr JsonName JsonNames[]{{"Result", "result"}};
  bool Result = false;
};

}  // namespace

void SsoUnlinkingProxy::OnInitialize() { SignalSubscriber->Subscribe(this, &SsoUnlinkingProxy::Unlink); }

Task<> SsoUnlinkingProxy::Unlink(SsoUnlinkRequest request) {
  HttpClient::Parameters fields;
  if (request.Provider != SsoProvider::Undefined) fields["ssoProvider"] = ToLower(EnumName(request.Provider));
  const auto reply = co_await PostRequestWithToken<SsoUnlinkResponseDto>(
      fmt::format("users/{0}/sso/disconnect", _webAuthInfo->UserId), fields);
  auto response = HttpClient::ResponseFor<SsoUnlinkResponse>(reply.Error);
  if (reply.Succeeded()) {
    response.Success = reply.Value && reply.Value->Result;
    if (!response.Success) {
      response.ErrorInfo =
          HttpClient::Rest::ErrorInfo{.Type = HttpClient::Rest::ErrorType::Api, .Message = "Something went wrong"};
    }
  }
  SignalSender->Send(response);
}

}  // namespace CV::Framework::Users::SsoUnlinking::Rest
