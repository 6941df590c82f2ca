#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/rest/HttpSignals.h"
#include "net/rest/RestProxy.h"

namespace CV::Framework::Users::SigningUpWithEmail::Rest::Responses {

struct ErrorData {
  DESCRIBE(ErrorData, (), (Code, Message))
  static constexpr JsonName JsonNames[]{{"Code", "code"}, {"Message", "message"}};
  std::int64_t Code = 0;
  std::string Message;
};

}  // namespace CV::Framework::Users::SigningUpWithEmail::Rest::Responses

namespace CV::Framework::Users::SigningUpWithEmail::Rest::Requests {

/// A sign-in with the name and the new password, for the credential alone.
struct EncryptedPasswordRequest : HttpClient::HttpRequestSignal {
  DESCRIBE(EncryptedPasswordRequest, (HttpRequestSignal), (Login, Password))
  std::string Login;
  std::string Password;
};

}  // namespace CV::Framework::Users::SigningUpWithEmail::Rest::Requests

namespace CV::Framework::Users::SigningUpWithEmail::Rest::Responses {

struct EncryptedPasswordResponse : HttpClient::HttpResponseSignal {
  DESCRIBE(EncryptedPasswordResponse, (HttpResponseSignal), (UserId, UserName, EncryptedPassword, Error))
  std::int64_t UserId = 0;
  std::string UserName;
  std::string EncryptedPassword;
  std::optional<ErrorData> Error;
};

}  // namespace CV::Framework::Users::SigningUpWithEmail::Rest::Responses

namespace CV::Framework::Users::SigningUpWithEmail::Rest {

/// Signs in once with the new password, without an access token.
class SignUpWithEmailProxy final : public HttpClient::Rest::RestProxy {
 public:
  DESCRIBE_BASES(SignUpWithEmailProxy, RestProxy)

 private:
  std::string RootRoute() const override { return ""; }
  void OnInitialize() override;
  Task<> RequestEncryptedPassword(Requests::EncryptedPasswordRequest request);
};

}  // namespace CV::Framework::Users::SigningUpWithEmail::Rest
