#pragma once

#include "platform/core/Callback.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reflection/Describe.h"

namespace CV::Framework::Users::AccountRemoval {

enum class AccountRemovalState {
  Idle,
  ConfirmationRequest1,
  ConfirmationRequest2,
  UserInfoRequest,
  SigningOutSso,
  MarkingForRemoval,
  Success,
  Failure,
  Cancellation,
  Completion,
};
DESCRIBE_ENUM(AccountRemovalState, Idle, ConfirmationRequest1, ConfirmationRequest2, UserInfoRequest, SigningOutSso,
              MarkingForRemoval, Success, Failure, Cancellation, Completion)

/// How a removal ended, for its caller. This flow is never interrupted.
enum class RemovalResult { Succeeded, Failed, Canceled, Interrupted };
DESCRIBE_ENUM(RemovalResult, Succeeded, Failed, Canceled, Interrupted)

class IAccountRemovalManager {
 public:
  virtual ~IAccountRemovalManager() = default;
  /// Starts a run of its own; the callback, which may be empty, hears how it ended.
  virtual void StartAccountRemovalFlow(Callback<void(RemovalResult)> resultCallback) = 0;
  virtual const ReactiveProperty<AccountRemovalState>& State() const = 0;
};

}  // namespace CV::Framework::Users::AccountRemoval
