/*
 * Gives the analytics one small signal type for each point on the way in. Steps that wait for an
 * answer come as a pair: an entry or request signal without data, then an exit or response signal
 * with the time taken. Where the second signal can report a failure, it also has Success and an
 * optional error text. The other types derive from BaseLoginSignal, and DESCRIBE names the fields
 * that a type adds itself.
 */
#pragma once

// The steps of signing in, for the analytics. Durations are real seconds since the step began.

#include <optional>
#include <string>

#include "accounts/login/LoginMethod.h"
#include "framework/core/signals/Signal.h"

namespace CV::Framework::Login2::Events {

// Adds no data, but gives the login steps a common type that sets them apart from other signals.
struct BaseLoginSignal : Signal {
  DESCRIBE_BASES(BaseLoginSignal, Signal)
};

struct InitializationStateEntryEventSignal : BaseLoginSignal {
  DESCRIBE_BASES(InitializationStateEntryEventSignal, BaseLoginSignal)
};

struct CheckForStoredLoginCredentialsStateEntryEventSignal : BaseLoginSignal {
  DESCRIBE_BASES(CheckForStoredLoginCredentialsStateEntryEventSignal, BaseLoginSignal)
};

struct WaitForSignInWebStateEventSignalEntry : BaseLoginSignal {
  DESCRIBE_BASES(WaitForSignInWebStateEventSignalEntry, BaseLoginSignal)
};

// LoginManager sends this before it calls the provider, so it marks an attempt and not a success.
// RegisterGuest reports Guest here, although the player is moving to a full account.
struct LoginBeginEventSignal : BaseLoginSignal {
  DESCRIBE(LoginBeginEventSignal, (BaseLoginSignal), (LoginMethod))
  Login::Login2::Providers::LoginMethod LoginMethod = Login::Login2::Providers::LoginMethod::Undefined;
};

// Sent by LoginManager::SignIn once the state accepts the credentials, and so also when Facebook
// is linked to an account that is signed in.
struct SignedInWebEventSignal : BaseLoginSignal {
  DESCRIBE_BASES(SignedInWebEventSignal, BaseLoginSignal)
};

struct QueryPlatformConfigStateEntryEventSignal : BaseLoginSignal {
  DESCRIBE_BASES(QueryPlatformConfigStateEntryEventSignal, BaseLoginSignal)
};

struct QueryPlatformConfigStateExitEventSignal : BaseLoginSignal {
  DESCRIBE(QueryPlatformConfigStateExitEventSignal, (BaseLoginSignal), (Success, Duration, Error))
  bool Success = false;
  // A step that begins at 12.0 seconds and ends at 13.5 gives 1.5.
  float Duration = 0;
  std::optional<std::string> Error;
};

struct QuerySuggestedRoomStateEntryEventSignal : BaseLoginSignal {
  DESCRIBE_BASES(QuerySuggestedRoomStateEntryEventSignal, BaseLoginSignal)
};

struct QuerySuggestedRoomStateExitEventSignal : BaseLoginSignal {
  DESCRIBE(QuerySuggestedRoomStateExitEventSignal, (BaseLoginSignal), (Success, Duration, Error))
  bool Success = false;
  float Duration = 0;
  std::optional<std::string> Error;
};

struct ConnectToGameServerStateEntryEventSignal : BaseLoginSignal {
  DESCRIBE_BASES(ConnectToGameServerStateEntryEventSignal, BaseLoginSignal)
};

struct ConnectToGameServerStateExitEventSignal : BaseLoginSignal {
  DESCRIBE(ConnectToGameServerStateExitEventSignal, (BaseLoginSignal), (Success, Duration, Error))
  bool Success = false;
  float Duration = 0;
  std::optional<std::string> Error;
};

struct QueryParamsStateEntryEventSignal : BaseLoginSignal {
  DESCRIBE_BASES(QueryParamsStateEntryEventSignal, BaseLoginSignal)
};

// Carries the duration alone, so a failure of this step cannot be read from it.
struct QueryParamsStateExitEventSignal : BaseLoginSignal {
  DESCRIBE(QueryParamsStateExitEventSignal, (BaseLoginSignal), (Duration))
  float Duration = 0;
};

struct LoginGameServerRequestEventSignal : BaseLoginSignal {
  DESCRIBE_BASES(LoginGameServerRequestEventSignal, BaseLoginSignal)
};

// ErrorInfo plays the part that Error has in the exit signals above.
struct LoginGameServerResponseEventSignal : BaseLoginSignal {
  DESCRIBE(LoginGameServerResponseEventSignal, (BaseLoginSignal), (Success, Duration, ErrorInfo))
  bool Success = false;
  float Duration = 0;
  std::optional<std::string> ErrorInfo;
};

struct GameServerLoadedRequestEventSignal : BaseLoginSignal {
  DESCRIBE_BASES(GameServerLoadedRequestEventSignal, BaseLoginSignal)
};

struct GameServerLoadedResponseEventSignal : BaseLoginSignal {
  DESCRIBE(GameServerLoadedResponseEventSignal, (BaseLoginSignal), (Duration))
  float Duration = 0;
};

}  // namespace CV::Framework::Login2::Events
