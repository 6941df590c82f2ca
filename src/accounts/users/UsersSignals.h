#pragma once

// What the UsersProxy is asked, and what it answers. Every call concerns the player who is signed in.

#include "accounts/users/UserInfo.h"
#include "net/rest/HttpSignals.h"

namespace CV::Framework::Users {

using HttpClient::HttpRequestSignal;
using HttpClient::HttpResponseSignal;

struct UserRenameInfoRequest : HttpRequestSignal {
  DESCRIBE_BASES(UserRenameInfoRequest, HttpRequestSignal)
};

struct UserRenameInfoResponse : HttpResponseSignal {
  DESCRIBE(UserRenameInfoResponse, (HttpResponseSignal), (ErrorData, RenameInfo))
  std::optional<RenameErrorData> ErrorData;
  std::optional<Users::RenameInfo> RenameInfo;
};

struct UserRenameRequestSignal : HttpRequestSignal {
  DESCRIBE(UserRenameRequestSignal, (HttpRequestSignal), (Username))
  std::string Username;
};

struct UserRenameResponseSignal : HttpResponseSignal {
  DESCRIBE(UserRenameResponseSignal, (HttpResponseSignal), (NewUserName, UserId))
  std::string NewUserName;
  std::int64_t UserId = 0;
};

struct UserInfoRequest : HttpRequestSignal {
  DESCRIBE(UserInfoRequest, (HttpRequestSignal), (UserId))
  /// Only logged.
  std::int64_t UserId = 0;
};

struct UserInfoResponse : HttpResponseSignal {
  DESCRIBE_BASES(UserInfoResponse, HttpResponseSignal)
  /// Leaves the more personal members out.
  std::string ToString() const;

  std::optional<Users::UserInfo> UserInfo;
};

/// What is blank stays as it is.
struct UserInfoModifyRequest : HttpRequestSignal {
  DESCRIBE(UserInfoModifyRequest, (HttpRequestSignal), (Email, Password))
  std::string Email;
  std::string Password;
};

struct UserInfoModifyResponse : HttpResponseSignal {
  DESCRIBE(UserInfoModifyResponse, (HttpResponseSignal), (Code, Errors))
  std::int64_t Code = 0;
  /// By the name of the field; what concerns no one field is under the empty name.
  std::optional<TextMap> Errors;
};

/// Follows every reply to a change, also one that refuses it.
struct UserInfoModifiedSignal : Signal {
  DESCRIBE(UserInfoModifiedSignal, (Signal), (ModifiedParameters))
  TextMap ModifiedParameters;
};

struct UserRemoveSsoInfoChangeRequest : HttpRequestSignal {
  DESCRIBE(UserRemoveSsoInfoChangeRequest, (HttpRequestSignal), (Username, Email, Password))
  std::string Username;
  std::string Email;
  std::string Password;
};

struct UserRemoveSsoInfoChangeResponse : HttpResponseSignal {
  DESCRIBE_BASES(UserRemoveSsoInfoChangeResponse, HttpResponseSignal)
};

struct UserRemoveSsoRequest : HttpRequestSignal {
  DESCRIBE_BASES(UserRemoveSsoRequest, HttpRequestSignal)
};

struct UserRemoveSsoResponse : HttpResponseSignal {
  DESCRIBE_BASES(UserRemoveSsoResponse, HttpResponseSignal)
};

struct SsoConnectionsRequest : HttpRequestSignal {
  DESCRIBE_BASES(SsoConnectionsRequest, HttpRequestSignal)
};

struct SsoConnectionsResponse : HttpResponseSignal {
  DESCRIBE(SsoConnectionsResponse, (HttpResponseSignal), (ConnectionsStatuses))
  /// By the name of the provider.
  OrderedMap<std::string, bool> ConnectionsStatuses;
};

// These are served by the proxies of the account flows.

struct UserUnmarkArchiveRequest : HttpRequestSignal {
  DESCRIBE_BASES(UserUnmarkArchiveRequest, HttpRequestSignal)
};

struct UserUnmarkArchiveResponse : HttpResponseSignal {
  DESCRIBE_BASES(UserUnmarkArchiveResponse, HttpResponseSignal)
};

struct SsoUnlinkResponse : HttpResponseSignal {
  DESCRIBE_BASES(SsoUnlinkResponse, HttpResponseSignal)
};

}  // namespace CV::Framework::Users
