/*
 * Turns two request signals, one for storing profile fields and one for sending a verification
 * mail, into REST calls for the signed-in player. Each handler reads the user id, awaits the call
 * and sends back one response signal, whether the call worked or not. A call that went through can
 * still be refused by the server, so Success comes from the answer's own result.
 */
#include "profile/registration/RegistrationBonusProxy.h"

#include "net/rest/ApiErrors.h"
#include "net/rest/WebAuthInfo.h"

namespace CV::Framework::RegistrationBonus {
namespace {

struct SetProfileParametersDto {
  DESCRIBE(SetProfileParametersDto, (), (Result, Errors))
  static constexpr JsonName JsonNames[]{{"Result", "result"}, {"Errors", "error"}};
  bool Result = false;
  // Here "error" holds texts by field name, while VerifyEmailDto reads the same key as one plain
  // text.
  std::optional<FieldMap> Errors;
};

struct VerifyEmailDto {
  DESCRIBE(VerifyEmailDto, (), (Result, Error))
  static constexpr JsonName JsonNames[]{{"Result", "result"}, {"Error", "error"}};
  bool Result = false;
  std::optional<std::string> Error;
};

}  // namespace

void RegistrationBonusProxy::OnInitialize() {
  SignalSubscriber->Subscribe(this, &RegistrationBonusProxy::SetProfileParameters);
  SignalSubscriber->Subscribe(this, &RegistrationBonusProxy::VerifyEmail);
}

// The request is a copy, so the fields are still there when the answer comes.
Task<> RegistrationBonusProxy::SetProfileParameters(SetProfileParametersRequest request) {
  const std::int64_t userId = _webAuthInfo->UserId;
  HttpClient::Parameters fields(request.ProfileParameters.begin(), request.ProfileParameters.end());
  // Set after the copy, so it replaces a "userId" that the request may carry.
  fields["userId"] = std::to_string(userId);
  const auto reply = co_await PutRequestWithToken<SetProfileParametersDto>(fmt::format("users/{0}", userId), fields);

  auto response = HttpClient::ResponseFor<SetProfileParametersResponse>(reply.Error);
  if (reply.Succeeded()) {
    // An answer without a body counts as a refusal, because Result starts as false.
    const auto dto = reply.Value.value_or(SetProfileParametersDto());
    response.Success = dto.Result;
    response.Errors = dto.Errors;
  }
  SignalSender->Send(response);
}

Task<> RegistrationBonusProxy::VerifyEmail(VerifyEmailRequest request) {
  const std::int64_t userId = _webAuthInfo->UserId;
  const std::string emailTemplate = request.EmailTemplate.empty() ? DefaultEmailTemplate : request.EmailTemplate;
  HttpClient::Parameters fields{{"email", request.Email}};
  // Zero is a real prize and is sent; the default, a negative number, leaves the field out.
  if (request.PrizeId >= 0) fields["extraThemeSetting"] = std::to_string(request.PrizeId);
  const auto reply = co_await PostRequestWithToken<VerifyEmailDto>(
      fmt::format("users/{0}/emailtemplate/{1}", userId, emailTemplate), fields);

  auto response = HttpClient::ResponseFor<VerifyEmailResponse>(reply.Error);
  response.VerifyingEmail = request.Email;
  if (reply.Succeeded()) {
    const auto dto = reply.Value.value_or(VerifyEmailDto());
    response.Success = dto.Result;
    if (!dto.Result) response.ErrorInfo = HttpClient::ApiError(dto.Error);
  }
  SignalSender->Send(response);
}

}  // namespace CV::Framework::RegistrationBonus
