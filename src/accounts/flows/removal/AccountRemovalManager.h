#pragma once

// Deleting the player's account: two confirmations, the player's record, a sign-out of Facebook and Apple, the
// request to cancel the account, and the credentials on the device forgotten.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "accounts/flows/removal/AccountRemovalUi.h"
#include "accounts/flows/removal/IAccountRemovalManager.h"
#include "framework/config/params/Config.h"

namespace CV::Framework::Users::AccountRemoval {

enum class AccountRemovalTrigger {
  RequestConfirmation,
  RequestUserInfo,
  SignOutSso,
  MarkForRemoval,
  HandleSuccess,
  HandleFailure,
  Cancel,
  Complete,
};
DESCRIBE_ENUM(AccountRemovalTrigger, RequestConfirmation, RequestUserInfo, SignOutSso, MarkForRemoval, HandleSuccess,
              HandleFailure, Cancel, Complete)

enum class AccountRemovalLogType { AccountRemovalFlow };
DESCRIBE_ENUM(AccountRemovalLogType, AccountRemovalFlow)

class IAccountRemovalFlowModel {
 public:
  virtual ~IAccountRemovalFlowModel() = default;
};

/// What the states of one removal hand on to each other.
class AccountRemovalFlowModel final : public IAccountRemovalFlowModel {
 public:
  std::shared_ptr<IWaitingController> WaitingController;
  std::optional<std::string> UserEmail;
  /// None until the server has answered the cancel request.
  std::optional<AccountRemoval::RemovalResponse> RemovalResponse;
};

/// The types of a removal, for the pieces that the account flows share.
struct AccountRemovalFlow {
  using State = AccountRemovalState;
  using Trigger = AccountRemovalTrigger;
  using Model = AccountRemovalFlowModel;
  using Result = RemovalResult;
  static constexpr AccountRemovalLogType LogType = AccountRemovalLogType::AccountRemovalFlow;
};

using AccountRemovalStateBehavior = FlowStateBehavior<AccountRemovalFlow>;
using IAccountRemovalStateBehaviorFactory = FlowStateBehaviorFactory<AccountRemovalFlow>;
using IAccountRemovalStateBehavior = AccountRemovalStateBehavior;
using AccountRemovalStateBehaviorFactory = IAccountRemovalStateBehaviorFactory;

class DefaultAccountRemovalStateBehaviorFactory final : public IAccountRemovalStateBehaviorFactory {
 public:
  DESCRIBE_BASES(DefaultAccountRemovalStateBehaviorFactory, IAccountRemovalStateBehaviorFactory)
  std::shared_ptr<Behavior> CreateBehavior(AccountRemovalState state) override;
};

class AccountRemovalManager final : public Object, public IAccountRemovalManager {
 public:
  DESCRIBE_BASES(AccountRemovalManager, IAccountRemovalManager)

  void StartAccountRemovalFlow(Callback<void(RemovalResult)> resultCallback) override;
  const ReactiveProperty<AccountRemovalState>& State() const override { return _runs.CurrentState(); }

 private:
  Inject<IAccountRemovalStateBehaviorFactory> _factory;
  FlowRuns<AccountRemovalFlow> _runs{this};
};

/// The e-mail of a record, or none where the server has left it blank or written "false".
std::optional<std::string> UsableEmail(const std::string& email);

}  // namespace CV::Framework::Users::AccountRemoval

namespace CV::Framework::Users::AccountRemoval::UI::Localization {

struct AccountRemovalLocalizationConfig final : Configs::Configs::Config {
  DESCRIBE_BASES(AccountRemovalLocalizationConfig, Config)
  AccountRemovalLocalizationConfig() {
    Map("LB_ACCOUNT_REMOVAL_CONFIRM_1", Dialog1Message);
    Map("LB_YES", Dialog1ConfirmButtonLabel);
    Map("LB_NO", Dialog1CancelButtonLabel);
    Map("LB_ACCOUNT_REMOVAL_CONFIRM_2", Dialog2Message);
    Map("LB_ACCOUNT_REMOVAL_DELETE", Dialog2ConfirmButtonLabel);
    Map("LB_CANCEL", Dialog2CancelButtonLabel);
    Map("LB_ACCOUNT_REMOVAL_COMPLETE", ResultDialogSuccessMessage);
    Map("LB_ACCOUNT_REMOVAL_FAILED", ResultDialogFailureMessage);
    Map("LB_CONTINUE", ResultDialogButtonLabel);
  }

  std::string Dialog1Message = "Are you sure you want to continue? Your account and progress will be lost!";
  std::string Dialog1ConfirmButtonLabel = "Yes";
  std::string Dialog1CancelButtonLabel = "No";
  std::string Dialog2Message =
      "WARNING! Deletion is permanent! Are you really sure you want to delete your information?";
  std::string Dialog2ConfirmButtonLabel = "Delete";
  std::string Dialog2CancelButtonLabel = "Cancel";
  std::string ResultDialogSuccessMessage = "Sorry to see you go, your account has been deleted";
  std::string ResultDialogFailureMessage = "Oops something went wrong!\n Try again later.";
  std::string ResultDialogButtonLabel = "Continue";
};

}  // namespace CV::Framework::Users::AccountRemoval::UI::Localization
