#pragma once

// What the LoginProxy is asked, and what it answers. A response's own members count only if the call succeeded.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "accounts/login/WebInfo.h"
#include "net/rest/ErrorDocuments.h"
#include "net/rest/HttpSignals.h"

namespace CV::Framework::Login::Rest::Domain {

/// The outcome of a sign-in on the web.
struct LoginCVData {
  DESCRIBE(LoginCVData, (), (Result, AccessToken, EncryptedPassword, UserName, UserId, IsRegisteredOnRuntime, ErrorMsg))

  Login::Domain::WebInfo ToWebInfo() const {
    return {.UserId = UserId, .Username = UserName, .Password = EncryptedPassword, .AccessToken = AccessToken};
  }

  bool Result = false;
  std::string AccessToken;
  /// Stands in for the player's password in every later sign-in.
  std::string EncryptedPassword;
  std::string UserName;
  std::int64_t UserId = 0;
  /// The server has made the account during this sign-in.
  bool IsRegisteredOnRuntime = false;
  std::optional<std::string> ErrorMsg;
};

}  // namespace CV::Framework::Login::Rest::Domain

namespace CV::Framework::Login::Rest::Requests {

using HttpClient::HttpRequestSignal;

struct CreateGuestRequest : HttpRequestSignal {
  DESCRIBE(CreateGuestRequest, (HttpRequestSignal), (Name))
  /// Blank, the server chooses one.
  std::string Name;
};

struct RegisterGuestUserRequest : HttpRequestSignal {
  DESCRIBE(RegisterGuestUserRequest, (HttpRequestSignal), (Email, Password, SubscribedForNewsletter))
  std::string Email;
  std::string Password;
  bool SubscribedForNewsletter = false;
};

struct CreateCvUserRequest : HttpRequestSignal {
  DESCRIBE(CreateCvUserRequest, (HttpRequestSignal), (Username, Email, Password, SubscribedForNewsletter))
  std::string Username;
  std::string Email;
  std::string Password;
  bool SubscribedForNewsletter = false;
};

struct LoginCVUserRequest : HttpRequestSignal {
  DESCRIBE(LoginCVUserRequest, (HttpRequestSignal), (Login, Password, GameId))
  /// A name or an e-mail address.
  std::string Login;
  std::string Password;
  std::int32_t GameId = 0;
};

struct SsoLoginRequest : HttpRequestSignal {
  DESCRIBE(SsoLoginRequest, (HttpRequestSignal), (GameId))
  std::int32_t GameId = 0;
};

struct LoginFBUserRequest : SsoLoginRequest {
  DESCRIBE(LoginFBUserRequest, (SsoLoginRequest), (ProviderAccessToken, UserId, FacebookAppId))
  static constexpr std::string_view SsoProvider = "FacebookConnect";
  std::string ProviderAccessToken;
  /// Unless it is blank, Facebook is linked to this account.
  std::string UserId;
  std::string FacebookAppId;
};

/// The form of the request for a game that runs inside Facebook's own pages.
struct LoginFacebookRequest : SsoLoginRequest {
  DESCRIBE(LoginFacebookRequest, (SsoLoginRequest), (FacebookAppId))
  static constexpr std::string_view SsoProvider = "FacebookConnect";
  /// A secret, and so not described.
  std::string SignedRequest;
  std::string FacebookAppId;
};

struct LoginAppleRequest : SsoLoginRequest {
  DESCRIBE(LoginAppleRequest, (SsoLoginRequest), (AuthorizationCode))
  static constexpr std::string_view SsoProvider = "AppleLogin";
  std::string AuthorizationCode;
};

struct PasswordResetRequest : HttpRequestSignal {
  DESCRIBE(PasswordResetRequest, (HttpRequestSignal), (Username))
  std::string Username;
};

struct UsernameRecoveryRequest : HttpRequestSignal {
  DESCRIBE(UsernameRecoveryRequest, (HttpRequestSignal), (Email))
  std::string Email;
};

struct SuggestedRoomRequestSignal : HttpRequestSignal {
  DESCRIBE_BASES(SuggestedRoomRequestSignal, HttpRequestSignal)
};

}  // namespace CV::Framework::Login::Rest::Requests

namespace CV::Framework::Login::Rest::Response {

using Domain::LoginCVData;
using HttpClient::HttpResponseSignal;

struct CreateGuestUserResponse : HttpResponseSignal {
  DESCRIBE(CreateGuestUserResponse, (HttpResponseSignal), (UserName, UserId, EncryptedPassword, AccessToken))
  std::string UserName;
  std::int64_t UserId = 0;
  std::string EncryptedPassword;
  std::string AccessToken;
};

struct RegisterGuestUserResponse : HttpResponseSignal {
  DESCRIBE(RegisterGuestUserResponse, (HttpResponseSignal), (EncryptedPassword))
  std::string EncryptedPassword;
};

/// Answers all three ways of signing in.
struct LoginResponse : HttpResponseSignal {
  DESCRIBE(LoginResponse, (HttpResponseSignal), (LoginCvData))
  std::optional<LoginCVData> LoginCvData;
};

struct PasswordResetResponse : HttpResponseSignal {
  DESCRIBE_BASES(PasswordResetResponse, HttpResponseSignal)
};

struct UsernameRecoveryResponse : HttpResponseSignal {
  DESCRIBE_BASES(UsernameRecoveryResponse, HttpResponseSignal)
  std::optional<HttpClient::ErrorMessage> ErrorMessage;
};

struct SuggestedRoomResponseSignal : HttpResponseSignal {
  DESCRIBE(SuggestedRoomResponseSignal, (HttpResponseSignal), (Port))
  std::optional<std::int32_t> Port;
};

}  // namespace CV::Framework::Login::Rest::Response

namespace CV::Framework::Rest::Response {

struct CreateCvUserResponse : HttpClient::HttpResponseSignal {
  DESCRIBE(CreateCvUserResponse, (HttpClient::HttpResponseSignal), (AccessToken, EncryptedPassword))
  std::string AccessToken;
  std::string EncryptedPassword;
};

}  // namespace CV::Framework::Rest::Response
