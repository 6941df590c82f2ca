#pragma once

// What the UsersProxy is asked, and what it answers. Every call concerns the player who is signed in.

#include "accounts/users/domain/UserInfo.h"
#include "net/rest/HttpSignals.h"

namespace CV::Framework::Users {

/// Follows every reply to a change, also one that refuses it.
struct UserInfoModifiedSignal : Signal {
  DESCRIBE(UserInfoModifiedSignal, (Signal), (ModifiedParameters))
  TextMap ModifiedParameters;
};

}  // namespace CV::Framework::Users

namespace CV::Framework::Users::SsoUnlinking::Rest::Responses {

/// The answer of the unlinking flow's proxy, declared here because the single-sign-on info hears it too.
struct SsoUnlinkResponse : HttpClient::HttpResponseSignal {
  DESCRIBE_BASES(SsoUnlinkResponse, HttpClient::HttpResponseSignal)
};

}  // namespace CV::Framework::Users::SsoUnlinking::Rest::Responses

namespace CV::Framework::Users::Rest::Requests {

using HttpClient::HttpRequestSignal;

struct UserRenameInfoRequest : HttpRequestSignal {
  DESCRIBE_BASES(UserRenameInfoRequest, HttpRequestSignal)
};

struct UserRenameRequestSignal : HttpRequestSignal {
  DESCRIBE(UserRenameRequestSignal, (HttpRequestSignal), (Username))
  std::string Username;
};

struct UserInfoRequest : HttpRequestSignal {
  DESCRIBE(UserInfoRequest, (HttpRequestSignal), (UserId))
  /// Only logged.
  std::int64_t UserId = 0;
};

/// What is blank stays as it is.
struct UserInfoModifyRequest : HttpRequestSignal {
  DESCRIBE(UserInfoModifyRequest, (HttpRequestSignal), (Email, Password))
  std::string Email;
  std::string Password;
};

struct UserRemoveSsoInfoChangeRequest : HttpRequestSignal {
  DESCRIBE(UserRemoveSsoInfoChangeRequest, (HttpRequestSignal), (Username, Email, Password))
  std::string Username;
  std::string Email;
  std::string Password;
};

struct UserRemoveSsoRequest : HttpRequestSignal {
  DESCRIBE_BASES(UserRemoveSsoRequest, HttpRequestSignal)
};

struct SsoConnectionsRequest : HttpRequestSignal {
  DESCRIBE_BASES(SsoConnectionsRequest, HttpRequestSignal)
};

/// Served by the account removal's proxy.
struct UserUnmarkArchiveRequest : HttpRequestSignal {
  DESCRIBE_BASES(UserUnmarkArchiveRequest, HttpRequestSignal)
};

}  // namespace CV::Framework::Users::Rest::Requests

namespace CV::Framework::Users::Rest::Response {

using DataTransferObject::RenameErrorData;
using HttpClient::HttpResponseSignal;

struct UserRenameInfoResponse : HttpResponseSignal {
  DESCRIBE(UserRenameInfoResponse, (HttpResponseSignal), (ErrorData, RenameInfo))
  std::optional<RenameErrorData> ErrorData;
  std::optional<DataTransferObject::RenameInfo> RenameInfo;
};

struct UserRenameResponseSignal : HttpResponseSignal {
  DESCRIBE(UserRenameResponseSignal, (HttpResponseSignal), (NewUserName, UserId))
  std::string NewUserName;
  std::int64_t UserId = 0;
};

struct UserInfoResponse : HttpResponseSignal {
  DESCRIBE_BASES(UserInfoResponse, HttpResponseSignal)
  /// Leaves the more personal members out.
  std::string ToString() const;

  std::optional<DataTransferObject::UserInfo> UserInfo;
};

struct UserInfoModifyResponse : HttpResponseSignal {
  DESCRIBE(UserInfoModifyResponse, (HttpResponseSignal), (Code, Errors))
  std::int64_t Code = 0;
  /// By the name of the field; what concerns no one field is under the empty name.
  std::optional<TextMap> Errors;
};

struct UserRemoveSsoInfoChangeResponse : HttpResponseSignal {
  DESCRIBE_BASES(UserRemoveSsoInfoChangeResponse, HttpResponseSignal)
};

struct UserRemoveSsoResponse : HttpResponseSignal {
  DESCRIBE_BASES(UserRemoveSsoResponse, HttpResponseSignal)
};

struct SsoConnectionsResponse : HttpResponseSignal {
  DESCRIBE(SsoConnectionsResponse, (HttpResponseSignal), (ConnectionsStatuses))
  /// By the name of the provider.
  OrderedMap<std::string, bool> ConnectionsStatuses;
};

struct UserUnmarkArchiveResponse : HttpResponseSignal {
  DESCRIBE_BASES(UserUnmarkArchiveResponse, HttpResponseSignal)
};

}  // namespace CV::Framework::Users::Rest::Response
