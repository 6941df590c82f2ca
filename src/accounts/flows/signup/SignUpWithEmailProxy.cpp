#include "accounts/flows/signup/SignUpWithEmailProxy.h"

using CV::Framework::Users::SigningUpWithEmail::Rest::Requests::EncryptedPasswordRequest;
using CV::Framework::Users::SigningUpWithEmail::Rest::Responses::EncryptedPasswordResponse;
using CV::Framework::Users::SigningUpWithEmail::Rest::Responses::ErrorData;

namespace CV::Framework::Users::SigningUpWithEmail::Rest {
namespace {

struct EncryptedPasswordResponseDto {
  DESCRIBE(EncryptedPasswordResponseDto, (), (Success, EncryptedPassword, UserId, UserName, Error))
  static constexpr JsonName JsonNames[]{{"Success", "result"},
                                        {"EncryptedPassword", "encryptedPassword"},
                                        {"UserId", "userID"},
                                        {"UserName", "userName"},
                                        {"Error", "errorData"}};
  bool Success = false;
  std::string EncryptedPassword;
  std::int64_t UserId = 0;
  std::string UserName;
  std::optional<ErrorData> Error;
};

}  // namespace

void SignUpWithEmailProxy::OnInitialize() {
  SignalSubscriber->Subscribe(this, &SignUpWithEmailProxy::RequestEncryptedPassword);
}

Task<> SignUpWithEmailProxy::RequestEncryptedPassword(EncryptedPasswordRequest request) {
  // The plain password goes over the encrypted connection only, and the request's log text masks it.
  const auto reply = co_await PostRequest<EncryptedPasswordResponseDto>(
      "login", {{"login", request.Login}, {"password", request.Password}});
  auto response = HttpClient::ResponseFor<EncryptedPasswordResponse>(reply.Error);
  if (reply.Value) {
    response.Success = reply.Succeeded() && reply.Value->Success;
    response.UserId = reply.Value->UserId;
    response.UserName = reply.Value->UserName;
    response.EncryptedPassword = reply.Value->EncryptedPassword;
    response.Error = reply.Value->Error;
  }
  SignalSender->Send(response);
}

}  // namespace CV::Framework::Users::SigningUpWithEmail::Rest
