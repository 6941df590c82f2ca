/*
 * Turns request signals about accounts and sign-in into web API calls, and their replies into
 * response signals. A handler gathers text fields, awaits the call, reads the JSON into a private
 * DTO and copies what listeners need into the response. The sign-in handlers only differ in their
 * fields and meet in Login. A call can fail in two ways, by an error of the call itself or by a
 * body whose result is false, and both have to reach the response. Registering a guest and asking
 * for a room read the user id from the shared WebAuthInfo, so it has to be filled in before those
 * signals are sent.
 */
#include "accounts/web/LoginProxy.h"

#include "accounts/login/GameConfig.h"
#include "net/rest/ApiErrors.h"
#include "net/rest/WebAuthInfo.h"
#include "platform/core/EngineLog.h"
#include "platform/host/Application.h"
#include "platform/reflection/LogText.h"
#include "platform/text/Strings.h"

using CV::Framework::Login::Login2::RoomConfig;
using CV::Framework::Login::Login2::Providers::Helpers::GetMessageWithCode;
using CV::Framework::Login::Rest::Requests::CreateCvUserRequest;
using CV::Framework::Login::Rest::Requests::CreateGuestRequest;
using CV::Framework::Login::Rest::Requests::LoginAppleRequest;
using CV::Framework::Login::Rest::Requests::LoginCVUserRequest;
using CV::Framework::Login::Rest::Requests::LoginFBUserRequest;
using CV::Framework::Login::Rest::Requests::PasswordResetRequest;
using CV::Framework::Login::Rest::Requests::RegisterGuestUserRequest;
using CV::Framework::Login::Rest::Requests::SuggestedRoomRequestSignal;
using CV::Framework::Login::Rest::Requests::UsernameRecoveryRequest;
using CV::Framework::Login::Rest::Response::CreateGuestUserResponse;
using CV::Framework::Login::Rest::Response::LoginResponse;
using CV::Framework::Login::Rest::Response::PasswordResetResponse;
using CV::Framework::Login::Rest::Response::RegisterGuestUserResponse;
using CV::Framework::Login::Rest::Response::SuggestedRoomResponseSignal;
using CV::Framework::Login::Rest::Response::UsernameRecoveryResponse;
using CV::Framework::Rest::Response::CreateCvUserResponse;

namespace CV::Framework::Login::Rest {
namespace DataTransferObject {
namespace {

using namespace HttpClient;
using namespace HttpClient::Rest;

struct CreateGuestResponseDto {
  DESCRIBE(CreateGuestResponseDto, (), (AccessToken, EncryptedPassword, Error, Name, Result, UserId))
  std::string AccessToken;
  std::string EncryptedPassword;
  std::optional<std::string> Error;
  std::string Name;
  bool Result = false;
  std::int32_t UserId = 0;
};

struct RegisterGuestUserDto {
  DESCRIBE(RegisterGuestUserDto, (), (Result, EncryptedPassword, Error))
  bool Result = false;
  std::string EncryptedPassword;
  std::optional<std::string> Error;
};

struct CreateCvUserResponseDto {
  DESCRIBE(CreateCvUserResponseDto, (), (Result, AccessToken, EncryptedPassword, Error))
  bool Result = false;
  std::string AccessToken;
  std::string EncryptedPassword;
  std::optional<std::string> Error;
};

struct LoginResponseDto {
  DESCRIBE(LoginResponseDto, (),
           (Result, AccessToken, EncryptedPassword, UserName, UserId, IsRegisteredOnRuntime, SuggestedRoom, Error))
  bool Result = false;
  std::string AccessToken;
  std::string EncryptedPassword;
  std::string UserName;
  std::int64_t UserId = 0;
  bool IsRegisteredOnRuntime = false;
  std::optional<RoomConfig> SuggestedRoom;
  std::optional<std::string> Error;
};

/// The route answers in several shapes, so its members are taken from any depth, and the last one counts.
struct PasswordResetResponseDto {
  // Walks the document depth first through itself and ReadMember. An object with "status" 400 and
  // a nested "data" object that holds "result" false and "message" "Unknown" gives ErrorCode 400,
  // Result false and ErrorMessage "Unknown". A bare text or number at the root changes nothing.
  void FromJson(const Json& json) {
    if (json.GetKind() == Json::Kind::Array) {
      for (const Json& element : json.Elements()) FromJson(element);
    } else if (json.GetKind() == Json::Kind::Object) {
      for (const auto& [name, value] : json.Members()) ReadMember(name, value);
    }
  }

  void ReadMember(const std::string& name, const Json& value) {
    const Json::Kind kind = value.GetKind();
    // Containers are entered whatever their name, so an "error" that is an object yields the texts
    // inside it instead of failing the text check below. A null ends in FromJson without effect,
    // and a value read earlier stays.
    if (kind == Json::Kind::Object || kind == Json::Kind::Array || kind == Json::Kind::Null) return FromJson(value);
    if (name == "result") {
      if (kind != Json::Kind::Bool) throw JsonError("Expected a flag for \"result\"");
      Result = value.AsBool();
    } else if (name == "error" || name == "message") {
      if (kind != Json::Kind::Text) throw JsonError(fmt::format("Expected a text for \"{}\"", name));
      // Both names fill the same member, so if "error" is "A" and a later "message" is "B", "B" is
      // kept.
      ErrorMessage = value.AsText();
    } else if (name == "status") {
      ErrorCode = Platform::FromJson<std::int32_t>(value);
    }
  }

  bool Result = false;
  std::optional<std::int32_t> ErrorCode;
  std::string ErrorMessage;
};

struct UsernameRecoveryResponseDto {
  DESCRIBE(UsernameRecoveryResponseDto, (), (Result, Error))
  bool Result = false;
  MultiTypeErrorMessageJsonConverter Error;
};

struct SuggestedRoomResponseDto {
  DESCRIBE(SuggestedRoomResponseDto, (), (Success, Port))
  bool Success = false;
  std::optional<std::int32_t> Port;
};

}  // namespace
}  // namespace DataTransferObject

namespace {

using namespace HttpClient;
using namespace HttpClient::Rest;
using DataTransferObject::CreateCvUserResponseDto;
using DataTransferObject::CreateGuestResponseDto;
using DataTransferObject::LoginResponseDto;
using DataTransferObject::PasswordResetResponseDto;
using DataTransferObject::RegisterGuestUserDto;
using DataTransferObject::SuggestedRoomResponseDto;
using DataTransferObject::UsernameRecoveryResponseDto;

// Request fields are texts, so a flag has to be spelled out before it can be sent.
std::string FlagText(bool flag) { return flag ? "True" : "False"; }

/// For a reply that has a "result" and, when that is false, an "error".
template <class Response, class Dto>
Response ResponseTo(const RestResult<Dto>& reply) {
  // Without a body the default Dto stands in, and its Result is false.
  const Dto dto = reply.Value.value_or(Dto());
  // The condition is the whole "succeeded, but result is false" part. A call that went through
  // with result false and error "Name taken" becomes an ApiError with that text; a call that
  // failed keeps its own error, whatever the default Dto says. With result true, reply.Error is
  // passed on as it is.
  return ResponseFor<Response>(reply.Succeeded() && !dto.Result ? ApiError(dto.Error) : reply.Error);
}

}  // namespace

void LoginProxy::OnInitialize() {
  AccessTokenProxy::OnInitialize();
  // These handlers take the request as their parameter, which tells Subscribe the type of the
  // signal.
  SignalSubscriber->Subscribe(this, &LoginProxy::CreateGuest);
  SignalSubscriber->Subscribe(this, &LoginProxy::RegisterGuest);
  SignalSubscriber->Subscribe(this, &LoginProxy::CreateCvUser);
  SignalSubscriber->Subscribe(this, &LoginProxy::LoginCvUser);
  SignalSubscriber->Subscribe(this, &LoginProxy::LoginFacebook);
  SignalSubscriber->Subscribe(this, &LoginProxy::LoginApple);
  SignalSubscriber->Subscribe(this, &LoginProxy::ResetPassword);
  SignalSubscriber->Subscribe(this, &LoginProxy::RecoverUsername);
  // The handler has no parameter to deduce the signal from, so its type is named here.
  SignalSubscriber->Subscribe<SuggestedRoomRequestSignal>(this, &LoginProxy::QuerySuggestedRoom);
}

// Like the other coroutines here, it takes its request by value: the copy lives in the coroutine's
// frame, while a reference could dangle once the call is awaited.
Task<> LoginProxy::CreateGuest(CreateGuestRequest request) {
  Parameters fields;
  // A blank name is left out of the fields rather than sent as an empty one.
  if (!IsBlank(request.Name)) fields["username"] = request.Name;
  const auto reply = co_await PostRequest<CreateGuestResponseDto>("guest", fields);

  auto response = ResponseTo<CreateGuestUserResponse>(reply);
  // The members are copied whenever there is a body, even one whose result is false, so filled
  // members are no sign of success.
  if (reply.Value) {
    response.UserName = reply.Value->Name;
    response.UserId = reply.Value->UserId;
    response.EncryptedPassword = reply.Value->EncryptedPassword;
    response.AccessToken = reply.Value->AccessToken;
  }
  SignalSender->Send(response);
}

Task<> LoginProxy::RegisterGuest(RegisterGuestUserRequest request) {
  const Parameters fields{{"email", request.Email},
                          {"password", request.Password},
                          {"subscribedForNewsletter", FlagText(request.SubscribedForNewsletter)}};
  // The guest is named by WebAuthInfo and not by the request: for user id 42 the path is
  // "guest/42/register". The path is made before the await, so a later change of the id does not
  // affect this call.
  const std::string path = fmt::format("guest/{0}/register", WebAuthInfo->UserId);
  const auto reply = co_await PostRequestWithToken<RegisterGuestUserDto>(path, fields);

  auto response = ResponseTo<RegisterGuestUserResponse>(reply);
  if (reply.Value) response.EncryptedPassword = reply.Value->EncryptedPassword;
  SignalSender->Send(response);
}

Task<> LoginProxy::CreateCvUser(CreateCvUserRequest request) {
  const Parameters fields{{"username", request.Username},
                          {"email", request.Email},
                          {"password", request.Password},
                          {"subscribedForNewsletter", FlagText(request.SubscribedForNewsletter)}};
  // Sent without a token, unlike the registration of a guest, since there is no account yet to act
  // for.
  const auto reply = co_await PostRequest<CreateCvUserResponseDto>("users", fields);

  auto response = ResponseTo<CreateCvUserResponse>(reply);
  if (reply.Value) {
    response.AccessToken = reply.Value->AccessToken;
    response.EncryptedPassword = reply.Value->EncryptedPassword;
  }
  SignalSender->Send(response);
}

// A reference is enough in this and the next two handlers: they are no coroutines, and their
// fields are copied into Parameters before Login starts.
void LoginProxy::LoginCvUser(const LoginCVUserRequest& request) {
  Login({{"login", request.Login}, {"password", request.Password}});
}

void LoginProxy::LoginFacebook(const LoginFBUserRequest& request) {
  // SsoProvider is a string_view, which does not turn into a std::string by itself.
  Parameters fields{{"ssoProvider", std::string(request.SsoProvider)},
                    {"fbAccessToken", request.ProviderAccessToken},
                    {"appId", request.FacebookAppId}};
  // The field is left out when there is no account to link, so the server sees a plain sign-in.
  if (!IsBlank(request.UserId)) fields["userId"] = request.UserId;
  Login(std::move(fields));
}

void LoginProxy::LoginApple(const LoginAppleRequest& request) {
  Login({{"ssoProvider", std::string(request.SsoProvider)}, {"identityToken", request.AuthorizationCode}});
}

// The common end of the sign-in handlers; the fields alone tell the server which kind is meant. It
// does without ResponseTo because a refusal by the server is reported inside LoginCvData, next to
// the other results, and not as an error of the call.
Task<> LoginProxy::Login(Parameters parameters) {
  const auto reply = co_await PostRequest<LoginResponseDto>("login", std::move(parameters));

  auto response = ResponseFor<LoginResponse>(reply.Error);
  if (reply.Succeeded()) {
    const auto dto = reply.Value.value_or(LoginResponseDto());
    EngineLog::Info(ToLogText(dto));
    // The call went through, but the sign-in counts only if the server says so: with result false,
    // Success is false and the reason is in ErrorMsg.
    response.Success = dto.Result;
    response.LoginCvData = {.Result = dto.Result,
                            .AccessToken = dto.AccessToken,
                            .EncryptedPassword = dto.EncryptedPassword,
                            .UserName = dto.UserName,
                            .UserId = dto.UserId,
                            .IsRegisteredOnRuntime = dto.IsRegisteredOnRuntime,
                            .ErrorMsg = dto.Error};
  } else {
    // LoginCvData is set on this path too, so that listeners find the text in ErrorMsg however the
    // sign-in failed. Its Result keeps the default, false.
    response.LoginCvData = {.ErrorMsg = GetMessageWithCode(reply.Error)};
  }
  SignalSender->Send(response);
}

Task<> LoginProxy::ResetPassword(PasswordResetRequest request) {
  const Parameters fields{{"username", request.Username}};
  const auto reply = co_await PostRequest<PasswordResetResponseDto>("userdetails/forgotpassword", fields);

  auto response = ResponseFor<PasswordResetResponse>(reply.Error);
  // Replaces what ResponseFor made of the call alone: without a body, or with result false, the
  // reset has not succeeded.
  response.Success = reply.Value && reply.Value->Result;
  // A text from the server takes the place of the call's own error. A blank one does not, so that
  // error is not lost.
  if (reply.Value && !IsBlank(reply.Value->ErrorMessage)) response.ErrorInfo = ApiError(reply.Value->ErrorMessage);
  SignalSender->Send(response);
}

Task<> LoginProxy::RecoverUsername(UsernameRecoveryRequest request) {
  const Parameters fields{{"email", request.Email}};
  const auto reply = co_await PostRequest<UsernameRecoveryResponseDto>("userdetails/forgotusername", fields);

  auto response = ResponseFor<UsernameRecoveryResponse>(reply.Error);
  // As with the password, success needs a body whose result is true.
  response.Success = reply.Value && reply.Value->Result;
  // The server's message travels in a member of its own, and the error from the call stays as
  // ResponseFor set it.
  if (reply.Value) response.ErrorMessage = reply.Value->Error.Value;
  SignalSender->Send(response);
}

Task<> LoginProxy::QuerySuggestedRoom() {
  // The query is built from the game id and the application's version at the time of the call; the
  // language is fixed to "en".
  const Parameters query{
      {"gameID", std::to_string(WebAuthInfo->GameId)}, {"lang", "en"}, {"build", Application::Version()}};
  const std::string path = fmt::format("users/{0}/suggestedroom", WebAuthInfo->UserId);
  const auto reply = co_await GetRequestWithToken<SuggestedRoomResponseDto>(path, query);

  auto response = ResponseFor<SuggestedRoomResponseSignal>(reply.Error);
  response.Success = reply.Value && reply.Value->Success;
  // Port can be empty even when there is a body, so listeners have to check it before use.
  if (reply.Value) response.Port = reply.Value->Port;
  SignalSender->Send(response);
}

}  // namespace CV::Framework::Login::Rest
