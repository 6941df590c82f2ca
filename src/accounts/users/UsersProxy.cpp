/*
 * Turns request signals about the signed-in player's account into calls to the web API, and the
 * replies into response signals. OnInitialize connects the requests to coroutines, which build the
 * path from the user id, await the reply as one of the DTOs below, copy it into a response and
 * send that. A reply can fail in two ways, as a call or by a refusal in its body, and the handlers
 * keep these apart. Rename does more than the others: it may ask the server a second time, and it
 * updates the stored login record.
 */
#include "accounts/users/UsersProxy.h"

#include "accounts/login/WebInfo.h"
#include "framework/core/logging/CVLog.h"
#include "framework/core/persistence/IPersistenceDataService.h"
#include "framework/core/shared/UserSignals.h"
#include "net/rest/ApiErrors.h"
#include "net/rest/WebAuthInfo.h"
#include "platform/text/Strings.h"

using CV::Framework::Users::UserInfoModifiedSignal;
using CV::Framework::Users::Rest::Requests::SsoConnectionsRequest;
using CV::Framework::Users::Rest::Requests::UserInfoModifyRequest;
using CV::Framework::Users::Rest::Requests::UserInfoRequest;
using CV::Framework::Users::Rest::Requests::UserRemoveSsoInfoChangeRequest;
using CV::Framework::Users::Rest::Requests::UserRemoveSsoRequest;
using CV::Framework::Users::Rest::Requests::UserRenameInfoRequest;
using CV::Framework::Users::Rest::Requests::UserRenameRequestSignal;
using CV::Framework::Users::Rest::Response::SsoConnectionsResponse;
using CV::Framework::Users::Rest::Response::UserInfoModifyResponse;
using CV::Framework::Users::Rest::Response::UserInfoResponse;
using CV::Framework::Users::Rest::Response::UserRemoveSsoInfoChangeResponse;
using CV::Framework::Users::Rest::Response::UserRemoveSsoResponse;
using CV::Framework::Users::Rest::Response::UserRenameInfoResponse;
using CV::Framework::Users::Rest::Response::UserRenameResponseSignal;

namespace CV::Framework::Users::Rest {
namespace DataTransferObject {
namespace {

using namespace HttpClient;
using namespace HttpClient::Rest;

// Result starts as true, so a DTO made for a missing body is not taken for a refusal. It fails on
// the number of users instead, with "user count = 0, 1 is expected".
struct UserInfoResponseDto {
  DESCRIBE(UserInfoResponseDto, (), (Result, Error, Users))
  bool Result = true;
  std::optional<std::string> Error;
  std::vector<UserInfo> Users;
};

// Here Result starts as false, so a missing body counts as a failure.
struct UserRenameInfoDto {
  DESCRIBE(UserRenameInfoDto, (), (Result, ErrorData, Data))
  bool Result = false;
  std::optional<RenameErrorData> ErrorData;
  std::optional<RenameInfo> Data;
};

// ResponseTo reads the members Success and Error by name, so a DTO passed to it must have both.
struct UserRenameResponseDto {
  DESCRIBE(UserRenameResponseDto, (), (Success, Error))
  bool Success = false;
  std::string Error;
};
using UserRemoveSsoResponseDto = UserRenameResponseDto;

// The flag is called "result" in the JSON, but the member keeps the name Success for the sake of
// ResponseTo.
struct UserRemoveSsoInfoChangeResponseDto {
  DESCRIBE(UserRemoveSsoInfoChangeResponseDto, (), (Success, Error))
  static constexpr JsonName JsonNames[]{{"Success", "result"}};
  bool Success = false;
  std::string Error;
};

/// A text for each field, or one text for the whole request.
struct ErrorInfoDto {
  void FromJson(const Json& json) {
    if (json.GetKind() == Json::Kind::Object) Errors = Platform::FromJson<TextMap>(json);
    // A single text becomes a map with one entry, so readers have one shape to deal with. Other
    // kinds of JSON, such as null or a number, leave Errors without a value.
    if (json.GetKind() == Json::Kind::Text) Errors = TextMap{{"", json.AsText()}};
  }

  std::optional<TextMap> Errors;
};

struct UserInfoModifyResponseDto {
  DESCRIBE(UserInfoModifyResponseDto, (), (Success, Code, Error))
  static constexpr JsonName JsonNames[]{{"Success", "result"}};
  bool Success = false;
  std::int64_t Code = 0;
  ErrorInfoDto Error;
};

struct SsoConnectionsResponseDto {
  DESCRIBE(SsoConnectionsResponseDto, (), (Sso))
  OrderedMap<std::string, bool> Sso;
};

}  // namespace
}  // namespace DataTransferObject

namespace {

using namespace HttpClient;
using namespace HttpClient::Rest;
using DataTransferObject::SsoConnectionsResponseDto;
using DataTransferObject::UserInfo;
using DataTransferObject::UserInfoModifyResponseDto;
using DataTransferObject::UserInfoResponseDto;
using DataTransferObject::UserRemoveSsoInfoChangeResponseDto;
using DataTransferObject::UserRemoveSsoResponseDto;
using DataTransferObject::UserRenameInfoDto;
using DataTransferObject::UserRenameResponseDto;

/// For a reply that may state an error even though it reports success.
template <class Response, class Dto>
Response ResponseTo(const RestResult<Dto>& reply) {
  auto response = ResponseFor<Response>(reply.Error);
  // Both are needed: a call that brought no body has no Value and must not count as a success.
  response.Success = reply.Value && reply.Value->Success;
  // An error text in the body replaces the error taken from the call. It does not change Success,
  // so a response can carry both a success and an error.
  if (reply.Value && !reply.Value->Error.empty()) response.ErrorInfo = ApiError(reply.Value->Error);
  return response;
}

UserInfoResponse ReadUserInfo(const UserInfoResponseDto& dto, const std::string& path, std::int64_t userId) {
  if (!dto.Result) {
    auto refusal = ResponseFor<UserInfoResponse>(ApiError(dto.Error));
    // The refusal still carries the id that was asked for, so a listener can tell whose record was
    // refused.
    refusal.UserInfo = UserInfo{.UserId = userId};
    return refusal;
  }
  // The query is for one player, so an empty list and a list of two are both reported as a data
  // error rather than taking the first entry.
  if (dto.Users.size() != 1) {
    const std::string text = fmt::format("user count = {0}, 1 is expected", dto.Users.size());
    CVLog::LogError(Source::LogType::Users, "{0}: {1}", path, text);
    return ResponseFor<UserInfoResponse>(ErrorInfo{.Type = ErrorType::Data, .Message = text});
  }
  auto response = ResponseFor<UserInfoResponse>(std::nullopt);
  response.UserInfo = dto.Users.front();
  return response;
}

/// A call that got no answer, as one that timed out or found no server.
bool IsUnanswered(const std::optional<ErrorInfo>& error) { return error && error->Type == ErrorType::Network; }

}  // namespace

void UsersProxy::OnInitialize() {
  AccessTokenProxy::OnInitialize();
  SignalSubscriber->Subscribe<UserRenameInfoRequest>(this, &UsersProxy::QueryRenameInfo);
  // The signal type follows from the handler's parameter. Handlers without a parameter need it
  // spelled out, as in the line above.
  SignalSubscriber->Subscribe(this, &UsersProxy::Rename);
  SignalSubscriber->Subscribe<UserInfoRequest>(this, &UsersProxy::QueryUserInfo);
  SignalSubscriber->Subscribe(this, &UsersProxy::ModifyUserInfo);
  SignalSubscriber->Subscribe(this, &UsersProxy::ChangeInfoToRemoveSso);
  SignalSubscriber->Subscribe<UserRemoveSsoRequest>(this, &UsersProxy::RemoveSso);
  SignalSubscriber->Subscribe<SsoConnectionsRequest>(this, &UsersProxy::QuerySsoConnections);
}

std::string UsersProxy::UserPath(std::string_view rest) const {
  // For user 42, "/sso" gives "users/42/sso", and the default gives "users/42".
  return fmt::format("users/{0}{1}", WebAuthInfo->UserId, rest);
}

Task<> UsersProxy::QueryRenameInfo() {
  const auto reply = co_await GetRequestWithToken<UserRenameInfoDto>(UserPath("/rename"));

  auto response = ResponseFor<UserRenameInfoResponse>(reply.Error);
  const auto dto = reply.Value.value_or(UserRenameInfoDto());
  response.Success = dto.Result;
  // There are three outcomes: granted, with the rename data; refused by the server, with its error
  // data and message; or a failed call, which keeps the error that ResponseFor was given.
  if (dto.Result) {
    response.RenameInfo = dto.Data;
  } else if (reply.Succeeded()) {
    response.ErrorData = dto.ErrorData;
    response.ErrorInfo = ApiError(dto.ErrorData ? dto.ErrorData->Message : "");
  }
  SignalSender->Send(response);
}

Task<UserRenameResponseSignal> UsersProxy::RequestRename(std::string name) {
  // Read before the wait, so the response names the player for whom the call was made, whatever
  // WebAuthInfo holds afterwards.
  const std::int64_t userId = WebAuthInfo->UserId;
  const Parameters fields{{"username", name}};
  const auto reply = co_await PutRequestWithToken<UserRenameResponseDto>(UserPath("/rename"), fields);

  auto response = ResponseTo<UserRenameResponseSignal>(reply);
  response.UserId = userId;
  co_return response;
}

Task<> UsersProxy::Rename(UserRenameRequestSignal request) {
  auto response = co_await RequestRename(request.Username);
  // Without an answer the rename may have been carried out all the same, and the player signs in by the name: the
  // server says which one it holds.
  if (!response.Success && IsUnanswered(response.ErrorInfo) && co_await HoldsName(request.Username)) {
    // Built anew so that the network error of the lost call does not travel along with the
    // success.
    response = ResponseFor<UserRenameResponseSignal>(std::nullopt);
    response.Success = true;
    response.UserId = WebAuthInfo->UserId;
  }
  if (response.Success) {
    // The stored record is renamed before the signals go out, so a listener that loads it finds
    // the new name.
    RenameStoredRecord(request.Username);
    response.NewUserName = request.Username;
  }
  SignalSender->Send(response);
  // The requester gets its response first; the general news of the rename follows, and only after
  // a success.
  if (response.Success)
    SignalSender->Send(UserRenamedSignal{.UserId = response.UserId, .NewUserName = request.Username});
}

Task<bool> UsersProxy::HoldsName(std::string name) {
  const auto reply = co_await GetRequestWithToken<UserInfoResponseDto>(UserPath(), Parameters{{"apiVersion", "2"}});
  // The comparison is exact, so "Ann" does not match "ann". A failed call or a list that does not
  // hold exactly one user gives false, and the rename then stays reported as failed.
  co_return reply.Succeeded() && reply.Value&& reply.Value->Users.size() == 1 && reply.Value->Users[0].Name == name;
}

void UsersProxy::RenameStoredRecord(const std::string& name) {
  // Without a stored record nothing is written; otherwise the name alone changes and the rest is
  // saved as it was loaded.
  if (auto record = _dataService->TryLoad<Login::Domain::WebInfo>()) {
    record->Username = name;
    _dataService->Save(*record);
  }
}

Task<> UsersProxy::QueryUserInfo() {
  // The id and path are taken before the wait, because ReadUserInfo needs the values that belong
  // to this call for its refusal and its log line.
  const std::int64_t userId = WebAuthInfo->UserId;
  const std::string path = UserPath();
  const Parameters query{{"apiVersion", "2"}};
  const auto reply = co_await GetRequestWithToken<UserInfoResponseDto>(path, query);

  SignalSender->Send(reply.Succeeded() ? ReadUserInfo(reply.Value.value_or(UserInfoResponseDto()), path, userId)
                                       : ResponseFor<UserInfoResponse>(reply.Error));
}

Task<> UsersProxy::ModifyUserInfo(UserInfoModifyRequest request) {
  TextMap fields{{"userId", std::to_string(WebAuthInfo->UserId)}};
  if (!IsBlank(request.Email)) fields["email"] = request.Email;
  if (!IsBlank(request.Password)) {
    fields["password"] = request.Password;
    // The old password accompanies a new one only; a change of e-mail alone goes without it.
    fields["oldPassword"] = WebAuthInfo->Password().value_or("");
  }
  const auto reply =
      co_await PutRequestWithToken<UserInfoModifyResponseDto>("users", Parameters(fields.begin(), fields.end()));

  auto response = ResponseFor<UserInfoModifyResponse>(reply.Error);
  // A missing body gives a DTO with Success false, Code 0 and no error texts, so the response
  // still goes out as a failure.
  const auto dto = reply.Value.value_or(UserInfoModifyResponseDto());
  response.Success = dto.Success;
  response.Code = dto.Code;
  response.Errors = dto.Error.Errors;
  SignalSender->Send(response);
  // This tests whether the call went through, not dto.Success. Listeners that need to know whether
  // the change was accepted must look at the response, which is sent first.
  if (reply.Succeeded()) SignalSender->Send(UserInfoModifiedSignal{.ModifiedParameters = fields});
}

Task<> UsersProxy::ChangeInfoToRemoveSso(UserRemoveSsoInfoChangeRequest request) {
  // Both fields are sent as they come, blank or not, unlike in ModifyUserInfo.
  const Parameters fields{{"email", request.Email}, {"password", request.Password}};
  const auto reply = co_await PutRequestWithToken<UserRemoveSsoInfoChangeResponseDto>("users", fields);
  SignalSender->Send(ResponseTo<UserRemoveSsoInfoChangeResponse>(reply));
}

Task<> UsersProxy::RemoveSso() {
  const auto reply = co_await PostRequestWithToken<UserRemoveSsoResponseDto>(UserPath("/sso/disconnect"));
  SignalSender->Send(ResponseTo<UserRemoveSsoResponse>(reply));
}

Task<> UsersProxy::QuerySsoConnections() {
  const auto reply = co_await GetRequestWithToken<SsoConnectionsResponseDto>(UserPath("/sso"));

  auto response = ResponseFor<SsoConnectionsResponse>(reply.Error);
  // After a failed call the map stays empty, which looks the same as an account without links.
  // Readers must check Success first, as SsoInfoService does.
  if (reply.Value) response.ConnectionsStatuses = reply.Value->Sso;
  SignalSender->Send(response);
}

}  // namespace CV::Framework::Users::Rest
