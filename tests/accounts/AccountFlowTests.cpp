/*
 * Runs account removal and SSO unlinking through their real managers, with fakes for the dialogs,
 * the provider sign-outs and the server. A flow opens a dialog, the fake keeps its callbacks, and
 * the test calls Confirm or Cancel to move the flow on. Requests go out as signals, which the
 * fixture answers at once, while sign-outs are awaited tasks, so tests step frames before looking
 * at what followed. Of the sign-up flow only the behaviour factory is tested here; its manager is
 * replaced by a fake.
 */
#include <gmock/gmock.h>

#include "accounts/flows/removal/AccountRemovalManager.h"
#include "accounts/flows/removal/AccountRemovalProxy.h"
#include "accounts/flows/removal/AccountRemovalStateBehaviors.h"
#include "accounts/flows/signup/SigningUpWithEmailManager.h"
#include "accounts/flows/signup/SigningUpWithEmailStateBehaviors.h"
#include "accounts/flows/unlinking/SsoUnlinkingProxy.h"
#include "accounts/flows/unlinking/SsoUnlinkingStateBehaviors.h"
#include "accounts/users/SsoController.h"
#include "accounts/users/UsersSignals.h"
#include "support/Frames.h"
#include "support/LogWatch.h"
#include "support/network/WebApi.h"

using CV::Framework::Core::WindowSystem::Windows::IWindowController;
using CV::Framework::Users::Common::ISsoController;
using CV::Framework::Users::Common::SsoSignOutResult;
using CV::Framework::Users::Rest::DataTransferObject::UserInfo;
using CV::Framework::Users::Rest::Requests::UserInfoRequest;
using CV::Framework::Users::Rest::Response::UserInfoResponse;
using CV::Framework::Users::SsoUnlinking::Rest::Responses::SsoUnlinkResponse;

namespace Testing {
namespace {

using namespace CV::Framework::Users;
using testing::ElementsAre;
using testing::IsEmpty;

/// Answers each dialog as the test says, and remembers what it was asked.
struct Dialogs final : Object, AccountRemoval::UI::IUiProvider, SigningUpWithEmail::IUiProvider {
  DESCRIBE_BASES(Dialogs, AccountRemoval::UI::IUiProvider, SigningUpWithEmail::IUiProvider)

  struct Waiting final : IWaitingController {
    void Show() override {}
    void Hide() override {}
  };

  // Keeps the callbacks of the latest dialog only, so Confirm and Cancel answer whichever was
  // opened last. A dialog with a single button leaves Cancel empty. The flows get no window back
  // and have to cope with null.
  std::shared_ptr<IWindowController> Ask(std::string name, Action confirm, Action cancel = {}) {
    Opened.push_back(std::move(name));
    Confirm = std::move(confirm);
    Cancel = std::move(cancel);
    return nullptr;
  }

  std::shared_ptr<IWindowController> OpenConfirmation1Dialog(Action confirm, Action cancel) override {
    return Ask("removal 1", confirm, cancel);
  }
  std::shared_ptr<IWindowController> OpenConfirmation2Dialog(Action confirm, Action cancel) override {
    return Ask("removal 2", confirm, cancel);
  }
  std::shared_ptr<IWindowController> OpenSuccessfulResultDialog(const AccountRemoval::RemovalResponse&,
                                                                Action confirm) override {
    return Ask("removed", confirm);
  }
  std::shared_ptr<IWindowController> OpenFailedResultDialog(
      const std::optional<AccountRemoval::RemovalResponse>& response, Action confirm) override {
    // Stays empty when the removal failed before the server had answered, which lets a test tell
    // that case from a refusal with a code.
    FailedCode = response ? std::optional(response->ErrorCode) : std::nullopt;
    return Ask("removal failed", confirm);
  }
  std::shared_ptr<IWaitingController> GetWaitingController() override { return std::make_shared<Waiting>(); }
  Task<std::shared_ptr<SigningUpWithEmail::ISignUpWindowController>> OpenSignUpWithEmailWindow() override {
    // The sign-up behaviours are created in one test but not run, so there is no window to
    // provide.
    return FromResult<std::shared_ptr<SigningUpWithEmail::ISignUpWindowController>>(nullptr);
  }
  Task<std::shared_ptr<IWindowController>> OpenFailedResultDialog(Action confirm, const std::string&) override {
    return FromResult(Ask("sign-up failed", confirm));
  }

  std::vector<std::string> Opened;
  Action Confirm;
  Action Cancel;
  std::optional<std::int64_t> FailedCode;
  std::optional<std::string> UnlinkError;
};

// A class of its own, because its confirmation dialogs have the same names and parameters as those
// for removal but return tasks, and one class cannot override both. It passes everything on to the
// shared Dialogs, so a test reads and answers both flows in one place.
struct UnlinkDialogs final : Object, SsoUnlinking::UI::IUiProvider {
  DESCRIBE_BASES(UnlinkDialogs, IUiProvider)
  explicit UnlinkDialogs(Dialogs& log) : Log(log) {}

  Task<std::shared_ptr<IWindowController>> OpenConfirmation1Dialog(Action confirm, Action cancel) override {
    return FromResult(Log.Ask("unlink 1", confirm, cancel));
  }
  Task<std::shared_ptr<IWindowController>> OpenConfirmation2Dialog(Action confirm, Action cancel) override {
    return FromResult(Log.Ask("unlink 2", confirm, cancel));
  }
  std::shared_ptr<IWindowController> OpenSuccessfulResultDialog(Action confirm) override {
    return Log.Ask("unlinked", confirm);
  }
  std::shared_ptr<IWindowController> OpenFailedResultDialog(Action confirm,
                                                            const std::optional<std::string>& error) override {
    Log.UnlinkError = error;
    return Log.Ask("unlink failed", confirm);
  }
  std::shared_ptr<IWaitingController> GetWaitingController() override { return Log.GetWaitingController(); }

  Dialogs& Log;
};

/// Signs out of each provider as the test says; a sign-out that is held never finishes.
struct Providers final : Object, ISsoController {
  DESCRIBE_BASES(Providers, ISsoController)
  Task<SsoSignOutResult> SignOutFacebook() override { return Result("facebook"); }
  Task<SsoSignOutResult> SignOutApple() override { return Result("apple"); }

  Task<SsoSignOutResult> Result(std::string provider) {
    // Noted before the outcome is decided, so sign-outs that fail or hang are listed too.
    SignedOut.push_back(provider);
    // Nothing completes this source, so whoever awaits its task waits until their own time limit.
    if (Held) return Never.GetTask();
    return FromResult(provider == Failing ? SsoSignOutResult::CreateFailedResult("no", 1)
                                          : SsoSignOutResult::CreateSuccessfulResult());
  }

  std::vector<std::string> SignedOut;
  std::string Failing;
  bool Held = false;
  TaskCompletionSource<SsoSignOutResult> Never;
};

/// Gives the account an e-mail at once.
struct SignUp final : Object, SigningUpWithEmail::ISigningUpWithEmailManager {
  DESCRIBE_BASES(SignUp, ISigningUpWithEmailManager)
  void StartSignUpFlow(Callback<void(SigningUpWithEmail::SignUpResult)> resultCallback,
                       std::shared_ptr<const SigningUpWithEmail::ISignUpWithEmailOptions>) override {
    // The result arrives before StartSignUpFlow has returned, so the caller must be ready for it
    // by then.
    resultCallback(SigningUpWithEmail::SignUpResult::Succeeded);
  }
};

// Wires the real managers and factories to the fakes and plays the server. The fakes are shared
// members, so a test can change their behaviour between runs, and the lists of results and
// requests keep growing for the whole test. User 7 is signed in, which matters for the user
// records sent below.
struct AccountFlowsTest : WebApiTest {
  using WebApiTest::Auth;
  AccountFlowsTest() {
    Services->BindInstance(dialogs);
    Services->BindInstance(Make<UnlinkDialogs>(*dialogs));
    Services->BindInstance(providers);
    Services->BindInstance(Make<SignUp>());
    Services->Bind<AccountRemoval::AccountRemovalManager>();
    Services->Bind<AccountRemoval::DefaultAccountRemovalStateBehaviorFactory>();
    Services->Bind<SsoUnlinking::SsoUnlinkingManager>();
    Services->Bind<SsoUnlinking::DefaultSsoUnlinkingStateBehaviorFactory>();
    Services->Start();
    Auth().SetAuthData(7, "sealed");
    // The server's answers, each at once.
    Signals->Subscribe(Services.get(), [this](const UserInfoRequest&) {
      // The record of user 8 comes first and is not that of the signed-in user 7, so a flow must
      // pass over it and wait for the second.
      for (const std::int64_t id : {8, 7}) {
        UserInfoResponse response;
        response.Success = true;
        // UsableEmail treats this word as no address.
        response.UserInfo = UserInfo{.UserId = id, .Email = "FALSE"};
        Signals->Send(response);
      }
    });
    Signals->Subscribe(Services.get(), [this](const AccountRemoval::Rest::Requests::AccountCancelRequest&) {
      Signals->Send(
          CV::Framework::HttpClient::ResponseFor<AccountRemoval::Rest::Responses::AccountCancelResponse>(CancelError));
    });
    Signals->Subscribe(Services.get(), [this](const SsoUnlinking::Rest::Requests::SsoUnlinkRequest& request) {
      // Added before the comparison below, so the size is the number of this request counted from
      // 1. RefusedUnlink at 0 therefore refuses none.
      Unlinked.push_back(request.Provider);
      Signals->Send(CV::Framework::HttpClient::ResponseFor<SsoUnlinkResponse>(
          Unlinked.size() == RefusedUnlink
              ? std::optional(CV::Framework::HttpClient::Rest::ErrorInfo{.Code = 42, .Message = "No"})
              : std::nullopt));
    });
  }

  void Remove() {
    Services->Resolve<AccountRemoval::IAccountRemovalManager>()->StartAccountRemovalFlow(
        {Services.get(), [this](AccountRemoval::RemovalResult result) { Removals.push_back(result); }});
  }

  std::shared_ptr<Dialogs> dialogs = Make<Dialogs>();
  std::shared_ptr<Providers> providers = Make<Providers>();
  std::optional<CV::Framework::HttpClient::Rest::ErrorInfo> CancelError;
  std::vector<AccountRemoval::RemovalResult> Removals;
  std::vector<SsoUnlinking::SsoProvider> Unlinked;
  std::size_t RefusedUnlink = 0;
};

using AccountRemoval::RemovalResult;

TEST_F(AccountFlowsTest, ARemovalEndsWithWhatEachStepSays) {
  const auto& cancels = Record<AccountRemoval::Rest::Requests::AccountCancelRequest>();
  Remove();
  // Cancelling in the first dialog and, in the next run, in the second must both give Canceled and
  // send nothing to the server. No frames are needed, as nothing has been awaited yet.
  dialogs->Cancel();
  Remove();
  dialogs->Confirm();
  dialogs->Cancel();
  EXPECT_THAT(Removals, ElementsAre(RemovalResult::Canceled, RemovalResult::Canceled));
  EXPECT_THAT(cancels, IsEmpty());

  // Apple refuses to sign out: no request to the server, and a failure without its code.
  providers->Failing = "apple";
  Remove();
  dialogs->Confirm();
  dialogs->Confirm();
  // The sign-outs are awaited, so the flow needs frames to get from the second confirmation to its
  // result dialog.
  StepFrames(2);
  // Apple comes first and fails, yet Facebook is still signed out: one failure does not cut the
  // round short.
  EXPECT_THAT(providers->SignedOut, ElementsAre("apple", "facebook"));
  EXPECT_EQ(dialogs->Opened.back(), "removal failed");
  EXPECT_EQ(dialogs->FailedCode, std::nullopt);
  dialogs->Confirm();
  EXPECT_THAT(cancels, IsEmpty());
  EXPECT_EQ(Removals.back(), RemovalResult::Failed);

  // The server refuses: the dialog shows its code. Another user's record was passed over.
  providers->Failing.clear();
  CancelError = CV::Framework::HttpClient::Rest::ErrorInfo{
      .Type = CV::Framework::HttpClient::Rest::ErrorType::Api, .Code = 1202, .Message = "Later"};
  Remove();
  dialogs->Confirm();
  dialogs->Confirm();
  StepFrames(2);
  // Counts the whole test, so this also confirms that the three runs before sent no request.
  EXPECT_EQ(cancels.size(), 1u);
  EXPECT_EQ(dialogs->FailedCode, 1202);
  dialogs->Confirm();
  EXPECT_EQ(Removals.back(), RemovalResult::Failed);
  // A failed run must bring the state back to Idle too, so that another can start.
  EXPECT_EQ(Services->Resolve<AccountRemoval::IAccountRemovalManager>()->State().Value(),
            AccountRemoval::AccountRemovalState::Idle);
}

TEST_F(AccountFlowsTest, ARunEndsAndTheStateReturnsToIdleWhateverItsCallerDoesWithTheResult) {
  using AccountRemoval::AccountRemovalState;
  const auto& manager = *Services->Resolve<AccountRemoval::IAccountRemovalManager>();
  std::vector<AccountRemovalState> states;
  // Subscribing reports the current state at once, which is why the expected list below begins
  // with an Idle that belongs to no run.
  manager.State().Subscribe(Services.get(), [&](AccountRemovalState state) { states.push_back(state); });

  // Without a callback.
  Services->Resolve<AccountRemoval::IAccountRemovalManager>()->StartAccountRemovalFlow(nullptr);
  dialogs->Cancel();
  EXPECT_EQ(manager.State().Value(), AccountRemovalState::Idle);

  // A callback that throws is logged, and the next run starts afresh.
  ExpectError("the caller broke");
  Services->Resolve<AccountRemoval::IAccountRemovalManager>()->StartAccountRemovalFlow(
      {Services.get(), [](RemovalResult) { throw std::runtime_error("the caller broke"); }});
  // This run goes one dialog further than the others, so it alone passes through
  // ConfirmationRequest2.
  dialogs->Confirm();
  dialogs->Cancel();
  EXPECT_EQ(manager.State().Value(), AccountRemovalState::Idle);
  Remove();
  dialogs->Cancel();
  // Only the last run was started through Remove, so one result is all that gets here.
  EXPECT_THAT(Removals, ElementsAre(RemovalResult::Canceled));
  // After the Idle from subscribing, the first run adds four states, the second five and the third
  // four, 14 in all. Each run ends in Completion and then Idle, also the one whose callback threw.
  EXPECT_THAT(states,
              ElementsAre(AccountRemovalState::Idle, AccountRemovalState::ConfirmationRequest1,
                          AccountRemovalState::Cancellation, AccountRemovalState::Completion, AccountRemovalState::Idle,
                          AccountRemovalState::ConfirmationRequest1, AccountRemovalState::ConfirmationRequest2,
                          AccountRemovalState::Cancellation, AccountRemovalState::Completion, AccountRemovalState::Idle,
                          AccountRemovalState::ConfirmationRequest1, AccountRemovalState::Cancellation,
                          AccountRemovalState::Completion, AccountRemovalState::Idle));
}

/// The factory makes the first state's behaviour and one for the last before Completion, and none for Idle or
/// Completion themselves.
template <class TFlow, class TFactory, class TFirst>
void ExpectBehaviorsBetweenIdleAndCompletion(Container& services) {
  using State = typename TFlow::State;
  const auto factory = services.Create<TFactory>();
  // The factory is initialised with a machine and a model before it is asked for behaviours, and
  // the machine is never started.
  StateChart<State, typename TFlow::Trigger> machine{State::Idle};
  factory->Initialize(machine, std::make_shared<typename TFlow::Model>());
  // Relies on the order of each flow's enum: Idle is 0, the first working state is 1, and
  // Completion directly follows the last working state. The cast gives null if the first behaviour
  // is of another type.
  EXPECT_NE(std::dynamic_pointer_cast<TFirst>(factory->CreateBehavior(static_cast<State>(1))), nullptr);
  EXPECT_NE(factory->CreateBehavior(static_cast<State>(static_cast<int>(State::Completion) - 1)), nullptr);
  EXPECT_THROW(factory->CreateBehavior(State::Idle), std::out_of_range);
  EXPECT_THROW(factory->CreateBehavior(State::Completion), std::out_of_range);
}

TEST_F(AccountFlowsTest, EachFactoryMakesABehaviourForTheStatesBetweenIdleAndCompletionAlone) {
  ExpectBehaviorsBetweenIdleAndCompletion<AccountRemoval::AccountRemovalFlow,
                                          AccountRemoval::DefaultAccountRemovalStateBehaviorFactory,
                                          AccountRemoval::StateBehaviors::Confirmation1StateBehavior>(*Services);
  ExpectBehaviorsBetweenIdleAndCompletion<SsoUnlinking::SsoUnlinkingFlow,
                                          SsoUnlinking::DefaultSsoUnlinkingStateBehaviorFactory,
                                          SsoUnlinking::StateBehaviors::Confirmation1StateBehavior>(*Services);
  ExpectBehaviorsBetweenIdleAndCompletion<
      SigningUpWithEmail::SigningUpWithEmailFlow, SigningUpWithEmail::DefaultSigningUpWithEmailStateBehaviorFactory,
      SigningUpWithEmail::StateBehaviors::SignUpWithEmailWindowOpeningStateBehavior>(*Services);
}

TEST_F(AccountFlowsTest, ASignOutThatHangsEndsTheRemovalAfterTenSeconds) {
  // Announced before the run, since the message is logged while time is being stepped below.
  ExpectError("SSO sign out timeout");
  AllowError("timed out");
  providers->Held = true;
  Remove();
  dialogs->Confirm();
  dialogs->Confirm();
  // After 9 s the second confirmation is still the latest dialog; 2 s later, at 11 s, the failure
  // dialog must be open. The ten-second limit falls between the two checks.
  StepFor(9s);
  EXPECT_EQ(dialogs->Opened.back(), "removal 2");
  StepFor(2s);
  EXPECT_EQ(dialogs->Opened.back(), "removal failed");
  dialogs->Confirm();
  EXPECT_THAT(Removals, ElementsAre(RemovalResult::Failed));
}

TEST_F(AccountFlowsTest, EachProviderIsSignedOutAndUnlinkedOnceInTurn) {
  using SsoUnlinking::SsoProvider;
  using SsoUnlinking::UnlinkingResult;
  std::vector<UnlinkingResult> results;
  const auto unlink = [&](std::vector<SsoProvider> which) {
    Services->Resolve<SsoUnlinking::ISsoUnlinkingManager>()->StartSsoUnlinkingFlow(
        std::move(which), {Services.get(), [&](UnlinkingResult result) { results.push_back(result); }});
    // Answers the two confirmations, then gives the awaited steps some frames. The result dialog
    // is left open for the test to inspect and confirm.
    dialogs->Confirm();
    dialogs->Confirm();
    StepFrames(3);
  };

  // Facebook is listed twice but must be handled once, and the providers keep the order in which
  // they were given.
  unlink({SsoProvider::Facebook, SsoProvider::Facebook, SsoProvider::Apple});
  EXPECT_THAT(providers->SignedOut, ElementsAre("facebook", "apple"));
  EXPECT_THAT(Unlinked, ElementsAre(SsoProvider::Facebook, SsoProvider::Apple));
  EXPECT_EQ(dialogs->Opened.back(), "unlinked");
  dialogs->Confirm();

  ExpectError("SSO Unlinking failed: 42: No");
  // Requests are counted over both runs. The first sent numbers 1 and 2, so in the second Apple is
  // number 3 and goes through, while Facebook is number 4 and is refused. One refusal is enough
  // for the run to end as Failed.
  RefusedUnlink = 4;
  unlink({SsoProvider::Apple, SsoProvider::Facebook});
  EXPECT_EQ(dialogs->Opened.back(), "unlink failed");
  // The server's code 42 and its message "No", joined as the failure dialog receives them.
  EXPECT_EQ(dialogs->UnlinkError, "42: No");
  dialogs->Confirm();
  EXPECT_THAT(results, ElementsAre(UnlinkingResult::Succeeded, UnlinkingResult::Failed));
}

}  // namespace
}  // namespace Testing
