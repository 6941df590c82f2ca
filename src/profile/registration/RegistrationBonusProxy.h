#pragma once

#include "net/rest/AccessTokenProxy.h"
#include "profile/registration/domain/RegistrationBonusData.h"

namespace CV::Framework::HttpClient {
class WebAuthInfo;
}

namespace CV::Framework::RegistrationBonus {

/// Stores the profile's fields, and asks for verification mails, for the player who is signed in.
class RegistrationBonusProxy final : public HttpClient::Rest::AccessTokenProxy {
 public:
  DESCRIBE_BASES(RegistrationBonusProxy, AccessTokenProxy)

  static constexpr const char* DefaultEmailTemplate = "default";

 private:
  void OnInitialize() override;
  Task<> SetProfileParameters(SetProfileParametersRequest request);
  Task<> VerifyEmail(VerifyEmailRequest request);

  Inject<HttpClient::WebAuthInfo> _webAuthInfo;
};

}  // namespace CV::Framework::RegistrationBonus
