#include "accounts/providers/CvLoginProvider.h"

#include "accounts/login/LoginLogType.h"
#include "net/rest/ApiErrors.h"
#include "net/rest/Helpers.h"
#include "net/rest/RestConfig.h"
#include "platform/json/JsonMapping.h"
#include "platform/network/Http.h"

using CV::Framework::Login::Rest::Domain::LoginCVData;
using CV::Framework::Login::Rest::Requests::CreateCvUserRequest;
using CV::Framework::Login::Rest::Requests::LoginCVUserRequest;
using CV::Framework::Login::Rest::Requests::RegisterGuestUserRequest;
using CV::Framework::Login::Rest::Response::RegisterGuestUserResponse;
using CV::Framework::Rest::Response::CreateCvUserResponse;

namespace CV::Framework::Login::Login2::Providers {
namespace {

struct UserIdInfo {
  DESCRIBE(UserIdInfo, (), (UserId, Username))
  static constexpr JsonName JsonNames[]{{"UserId", "id"}, {"Username", "name"}};
  std::int64_t UserId = 0;
  std::string Username;
};

struct UserIdResponseDto {
  DESCRIBE(UserIdResponseDto, (), (Users))
  std::vector<UserIdInfo> Users;
};

}  // namespace

void CvLoginProvider::OnInitialize() {
  SignalSubscriber->Subscribe(this, &CvLoginProvider::OnUserCreated);
  SignalSubscriber->Subscribe(this, [this](const RegisterGuestUserResponse& response) {
    RegisterGuestResult.Raise({.Success = response.Success,
                               .EncryptedPassword = response.EncryptedPassword,
                               .ErrorInfo = response.ErrorInfo});
  });
}

void CvLoginProvider::SignIn(CvLoginCredentials credentials) {
  BeginAttempt();
  RequestLogin(LoginCVUserRequest{.Login = credentials.Login, .Password = credentials.Password});
}

void CvLoginProvider::SignUp(CvRegInfo regInfo) {
  BeginAttempt();
  _signUpName = regInfo.Username;
  SignalSender->Send(CreateCvUserRequest{.Username = regInfo.Username,
                                         .Email = regInfo.Email,
                                         .Password = regInfo.Password,
                                         .SubscribedForNewsletter = regInfo.SubscribedForNewsletter});
}

void CvLoginProvider::RegisterGuest(std::string email, std::string password, bool subscribedForNewsletter) {
  SignalSender->Send(RegisterGuestUserRequest{
      .Email = std::move(email), .Password = std::move(password), .SubscribedForNewsletter = subscribedForNewsletter});
}

Task<> CvLoginProvider::OnUserCreated(CreateCvUserResponse response) {
  if (!IsLatestAttempt()) co_return;
  LoginCVData data{.Result = response.Success,
                   .AccessToken = response.AccessToken,
                   .EncryptedPassword = response.EncryptedPassword,
                   .UserName = _signUpName,
                   .ErrorMsg = Helpers::GetMessageWithCode(response.ErrorInfo)};
  try {
    if (data.Result) data.UserId = co_await LookUpUserId(data.UserName, data.AccessToken);
  } catch (const std::exception& error) {
    data.Result = false;
    data.ErrorMsg = error.what();
  }
  Report(data, true);
}

Task<std::int64_t> CvLoginProvider::LookUpUserId(std::string name, std::string accessToken) {
  const std::string query = EncodeForm({{"name", name}, {"accessToken", accessToken}});
  const Uri url = HttpClient::Helpers::Combine(_restConfig->Host(), "users").WithQuery(query);
  const HttpResponse reply = co_await Http::Send(this, {url});
  if (!reply.Succeeded()) throw std::runtime_error(reply.Error);

  const std::string text(ToText(reply.Body));
  CVLog::Log(LoginLogType::LoginCV, HttpClient::Helpers::MaskText(text));
  const auto found = FromJson<UserIdResponseDto>(Json::Parse(text));
  if (found.Users.empty()) throw std::runtime_error("Unable to resolve User ID");
  co_return found.Users.front().UserId;
}

}  // namespace CV::Framework::Login::Login2::Providers
