#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/reflection/Describe.h"

namespace CV::Framework::Login::Domain {

enum class EnvironmentType { Frontend, Corporate };
DESCRIBE_ENUM(EnvironmentType, Frontend, Corporate)

/// The sign-in record, with which the next start signs in by itself.
struct WebInfo {
  DESCRIBE(WebInfo, (), (UserId, Username, Password, Environment, AccessToken))
  static constexpr std::string_view StoredName = "CV.Framework.Login.Domain.WebInfo";
  static constexpr bool StoredEncrypted = true;

  std::int64_t UserId = 0;
  std::string Username;
  /// The encrypted password that the web API has issued; never what the player typed.
  std::string Password;
  EnvironmentType Environment = EnvironmentType::Frontend;
  std::string AccessToken;
};

}  // namespace CV::Framework::Login::Domain

namespace CV::Framework::Login::Login2 {

struct CvCredentials {
  DESCRIBE(CvCredentials, (), (UserId, Username, EncryptedPassword))
  std::int64_t UserId = 0;
  std::string Username;
  std::string EncryptedPassword;
};

}  // namespace CV::Framework::Login::Login2
