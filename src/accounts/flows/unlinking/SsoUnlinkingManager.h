#pragma once

// Unlinking Facebook or Apple from the account: two confirmations, an e-mail and a password for the account so that
// the player can still sign in, a sign-out on the device, then the server's disconnection of each provider in turn.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "accounts/flows/unlinking/ISsoUnlinkingManager.h"
#include "accounts/flows/unlinking/SsoUnlinkingUi.h"
#include "framework/config/params/Config.h"

namespace CV::Framework::Users::SsoUnlinking {

enum class SsoUnlinkingState {
  Idle,
  ConfirmationRequest1,
  ConfirmationRequest2,
  SigningUpWithEmail,
  SigningOutSso,
  UnlinkingSso,
  SuccessHandling,
  FailureHandling,
  CancelHandling,
  InterruptHandling,
  Completion,
};
DESCRIBE_ENUM(SsoUnlinkingState, Idle, ConfirmationRequest1, ConfirmationRequest2, SigningUpWithEmail, SigningOutSso,
              UnlinkingSso, SuccessHandling, FailureHandling, CancelHandling, InterruptHandling, Completion)

enum class SsoUnlinkingTrigger {
  RequestConfirmation,
  SignUpWithEmail,
  SignOutSso,
  UnlinkSso,
  HandleSuccess,
  HandleFailure,
  HandleCancel,
  HandleInterrupt,
  Complete,
};
DESCRIBE_ENUM(SsoUnlinkingTrigger, RequestConfirmation, SignUpWithEmail, SignOutSso, UnlinkSso, HandleSuccess,
              HandleFailure, HandleCancel, HandleInterrupt, Complete)

enum class SsoUnlinkingLogType { SsoUnlinkingFlow };
DESCRIBE_ENUM(SsoUnlinkingLogType, SsoUnlinkingFlow)

class ISsoUnlinkingFlowModel {
 public:
  virtual ~ISsoUnlinkingFlowModel() = default;
};

class SsoUnlinkingFlowModel final : public ISsoUnlinkingFlowModel {
 public:
  /// Still to unlink, front first, each once.
  std::vector<SsoProvider> Providers;
  std::optional<std::string> Error;
};

/// The types of an unlinking, for the pieces that the account flows share.
struct SsoUnlinkingFlow {
  using State = SsoUnlinkingState;
  using Trigger = SsoUnlinkingTrigger;
  using Model = SsoUnlinkingFlowModel;
  using Result = UnlinkingResult;
  static constexpr SsoUnlinkingLogType LogType = SsoUnlinkingLogType::SsoUnlinkingFlow;
};

using SsoUnlinkingStateBehavior = FlowStateBehavior<SsoUnlinkingFlow>;
using ISsoUnlinkingStateBehaviorFactory = FlowStateBehaviorFactory<SsoUnlinkingFlow>;
using ISsoUnlinkingStateBehavior = SsoUnlinkingStateBehavior;
using SsoUnlinkingStateBehaviorFactory = ISsoUnlinkingStateBehaviorFactory;

class DefaultSsoUnlinkingStateBehaviorFactory final : public ISsoUnlinkingStateBehaviorFactory {
 public:
  DESCRIBE_BASES(DefaultSsoUnlinkingStateBehaviorFactory, ISsoUnlinkingStateBehaviorFactory)
  std::shared_ptr<Behavior> CreateBehavior(SsoUnlinkingState state) override;
};

class SsoUnlinkingManager final : public Object, public ISsoUnlinkingManager {
 public:
  DESCRIBE_BASES(SsoUnlinkingManager, ISsoUnlinkingManager)

  void StartSsoUnlinkingFlow(std::vector<SsoProvider> providers,
                             Callback<void(UnlinkingResult)> resultCallback) override;
  const ReactiveProperty<SsoUnlinkingState>& State() const { return _runs.CurrentState(); }

 private:
  Inject<ISsoUnlinkingStateBehaviorFactory> _factory;
  FlowRuns<SsoUnlinkingFlow> _runs{this};
};

}  // namespace CV::Framework::Users::SsoUnlinking

namespace CV::Framework::Users::SsoUnlinking::UI::Localization {

struct SsoUnlinkingLocalizationConfig final : Configs::Configs::Config {
  DESCRIBE_BASES(SsoUnlinkingLocalizationConfig, Config)
  SsoUnlinkingLocalizationConfig() {
    Map("LB_SSO_REMOVAL_CONFIRM_1", Dialog1Message);
    Map("LB_YES", Dialog1ConfirmButtonLabel);
    Map("LB_NO", Dialog1CancelButtonLabel);
    Map("LB_SSO_REMOVAL_CONFIRM_2", Dialog2Message);
    Map("LB_SSO_REMOVAL_UNLINK", Dialog2ConfirmButton);
    Map("LB_CANCEL", Dialog2CancelButton);
    Map("LB_SSO_REMOVAL_SUCCEEDED", ResultDialogSuccessMessage);
    Map("LB_SSO_REMOVAL_FAILED", ResultDialogFailureMessage);
    Map("LB_CONTINUE", ResultDialogButtonLabel);
  }

  std::string Dialog1Message =
      "Are you sure you want to continue? You won\u2019t be able to login using this sign-in method";
  std::string Dialog1ConfirmButtonLabel = "Yes";
  std::string Dialog1CancelButtonLabel = "No";
  std::string Dialog2Message =
      "WARNING! You will have to set up a new password to keep your progress. Are you really sure you want to "
      "continue?";
  std::string Dialog2ConfirmButton = "Unlink";
  std::string Dialog2CancelButton = "Cancel";
  std::string ResultDialogSuccessMessage = "SSO unlinking succeeded";
  std::string ResultDialogFailureMessage = "SSO unlinking failed";
  std::string ResultDialogButtonLabel = "Continue";
};

}  // namespace CV::Framework::Users::SsoUnlinking::UI::Localization
