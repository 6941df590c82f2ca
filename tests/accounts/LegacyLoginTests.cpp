/*
 * Tests the older login on two levels: the state machine that runs its commands, and the manager
 * built on it. The Commands fixture drives a bare machine with recording states and checks the
 * order of their steps. LegacyLogin adds the old manager to the container that DeviceTest
 * launches, then gives it commands and waits for its idle event after each. Outcomes are read from
 * the manager's login result, the stored record and the list of reported failures.
 */
#include "accounts/Device.h"
#include "accounts/legacy/LoginManager.h"
#include "accounts/legacy/fsm/StateMachine.h"
#include "accounts/web/LoginWebSignals.h"
#include "framework/core/persistence/IPersistenceDataService.h"
#include "net/codec/Protocol.h"
#include "platform/json/ConfigAsset.h"

using CV::Framework::Core::PersistenceData::IPersistenceDataService;
using CV::Framework::Login::Rest::Requests::RegisterGuestUserRequest;
using CV::Framework::Login::Rest::Response::RegisterGuestUserResponse;

namespace Testing {
namespace {

namespace Legacy = CV::Framework::Login::Manager;
using testing::ElementsAre;

struct Commands : testing::Test {
  // Stands in for the owner of the machine, which hears through Next that a state has finished,
  // and with what outcome.
  struct Owner final : Object, FSM::IStateMachineContainer {
    void Next(FSM::StateCommand& state) override { Finished.push_back(state.FinishedWithSuccess()); }
    std::vector<bool> Finished;
  };

  // Writes to a list owned by the test. A state and its child can share one list, which makes the
  // order between them visible.
  struct Recorder final : FSM::StateCommandWithInput<std::vector<std::string>*> {
    void OnStart() override { Input->push_back("start"); }
    void OnRun() override { Input->push_back("run"); }
    void OnReleaseResources() override { Input->push_back("release"); }
  };

  // Member initializers run before this body, so the machine is made while the container has no
  // Dispatcher yet. It is bound and started here, ahead of the first ApplyState.
  Commands() {
    services->Bind<FSM::Dispatcher>();
    services->Start();
  }
  ~Commands() override { services->Dispose(); }

  // Declaration order matters: the machine takes references to the owner and the container, so
  // both must be built before it and destroyed after it.
  std::shared_ptr<Container> services = Make<Container>();
  std::shared_ptr<Owner> owner = Make<Owner>();
  std::shared_ptr<FSM::StateMachine> machine = Make<FSM::StateMachine>(*owner, *services);
  std::vector<std::string> steps;
};

// The outcome is set before any frame has run, and no step happens until frames pass. The later
// Terminate(false) does not change it: Finished holds a single true. Finishing and Dispose
// together still give one release.
TEST_F(Commands, EachStepComesOnceAndTheFirstOutcomeCounts) {
  const auto state = machine->ApplyState<Recorder>(&steps);
  state->FinishCommand(true);
  state->Terminate(false);
  EXPECT_THAT(steps, testing::IsEmpty());

  StepFrames();
  state->Dispose();
  EXPECT_THAT(steps, ElementsAre("start", "run", "release"));
  EXPECT_THAT(owner->Finished, ElementsAre(true));
  EXPECT_EQ(machine->State(), nullptr);
}

TEST_F(Commands, AReplacedStateFailsWithItsChildrenAndHasNoSuccessor) {
  machine->ApplyState<Recorder>(&steps);
  const auto child = machine->Execute<Recorder>(&steps);
  int faults = 0;
  const Callback<void(FSM::StateCommand&)> count(owner.get(), [&] { ++faults; });
  // The first slot of a responder is left empty; the second is the one called on failure. The
  // nested responder tries to register while the token is firing and is refused with a log line,
  // so faults ends at 1, not 2.
  child->AsyncToken.AddResponder({{}, count});
  child->AsyncToken.AddResponder({{}, {owner.get(), [&] { child->AsyncToken.AddResponder({{}, count}); }}});
  StepFrames();

  steps.clear();
  // Replacing the state releases it and its child, hence two releases before the new start. Next
  // is not called for the replaced state, and the new one has not finished, so Finished stays
  // empty.
  machine->ApplyState<Recorder>(&steps);
  StepFrames();
  EXPECT_THAT(steps, ElementsAre("release", "release", "start", "run"));
  EXPECT_EQ(faults, 1);
  EXPECT_TRUE(WasLogged("Add responder on fire response"));
  EXPECT_THAT(owner->Finished, testing::IsEmpty());
}

/// The present login stays idle beside it.
struct LegacyLogin : DeviceTest {
  // Runs after the base constructor has launched, but still in time, because the old manager is
  // bound only in Start.
  LegacyLogin() { OverrideConfigAsset(Legacy::LoginConfig::AssetAddress, "_port", server->SocketPort()); }

  // Launch makes a new container, so the old login has to be bound and subscribed again each time,
  // and the second project->Start comes after those bindings. Resetting isIdle stops Settle from
  // accepting the idle state of an earlier start. The failures list is not reset.
  void Start() {
    Launch();
    project->Bind<FSM::Dispatcher>();
    project->Bind<Legacy::LoginManager>();
    project->Start();
    Old().StateChangedEvent.Subscribe(project.get(), [this](bool idle) { isIdle = idle; });
    Old().ErrorOccurredEvent.Subscribe(project.get(), [this](const std::string& text) { failures.push_back(text); });
    isIdle = false;
  }

  void StartAsGuest() {
    Start();
    Settle();
    Old().CreateGuestUser("");
    Settle();
    ASSERT_TRUE(Old().IsLoggedIn());
  }

  // Relies on the last reported value, so it is meaningful after Start or after a command that has
  // made the manager report itself busy.
  void Settle() {
    ASSERT_TRUE(StepUntil([this] { return isIdle; }));
  }

  Legacy::ILoginManager& Old() { return Get<Legacy::ILoginManager>(); }

  bool isIdle = false;
  std::vector<std::string> failures;
};

TEST_F(LegacyLogin, AGuestIsRestoredAtTheNextStartUntilItLogsOut) {
  StartAsGuest();
  // Copied by value, since the next Start disposes the container that holds the manager.
  const Legacy::LoginResult guest = *Old().LoginResult();
  EXPECT_TRUE(guest.IsGuest);

  Start();
  Settle();
  Old().Restore();
  Settle();
  EXPECT_EQ(Old().LoginResult()->UserId, guest.UserId);
  EXPECT_NE(Get<IPersistenceDataService>().TryLoad<WebInfo>()->AccessToken, "");

  Old().LogOut();
  Settle();
  EXPECT_FALSE(Old().IsLoggedIn());
  EXPECT_FALSE(Get<IPersistenceDataService>().TryLoad<WebInfo>());
  EXPECT_THAT(failures, testing::IsEmpty());
}

TEST_F(LegacyLogin, AGuestBecomesAnAccountThatCanSignIn) {
  StartAsGuest();
  const auto userId = Old().LoginResult()->UserId;
  Old().RegisterCorvaneUser("ada@example.org", "Sea-breeze-42", false);
  Settle();
  EXPECT_FALSE(Old().LoginResult()->IsGuest);
  // The account is no longer a guest, so this call is refused at once: the failure is checked
  // without stepping a frame.
  Old().RegisterCorvaneUser("eve@example.org", "Sea-breeze-42", false);
  EXPECT_THAT(failures, ElementsAre("Logged in as not guest"));

  Old().LogOut();
  Settle();
  AllowError("SignIn Error");
  Old().LoginCVUser("ada@example.org", "wrong");
  Settle();
  EXPECT_FALSE(Old().IsLoggedIn());
  EXPECT_NE(Old().LoginResult()->Error, "");

  Old().LoginCVUser("ada@example.org", "Sea-breeze-42");
  Settle();
  // The same id as the guest had shows that registration converted the guest and did not make a
  // second user.
  EXPECT_EQ(Old().LoginResult()->UserId, userId);
}

TEST_F(LegacyLogin, ARefusedRegistrationWithoutAMessageIsStillAFailure) {
  StartAsGuest();
  ExpectError("Register guest Error");
  // The test itself answers the request with a default-built response. The manager must still
  // report one failure, even though its text is empty.
  Get<ISignalSubscriber>().Subscribe<RegisterGuestUserRequest>(
      project.get(), [this] { Get<ISignalSender>().Send(RegisterGuestUserResponse()); });
  Old().RegisterCorvaneUser("ada@example.org", "Sea-breeze-42", false);
  Settle();
  EXPECT_THAT(failures, ElementsAre(""));
}

TEST_F(LegacyLogin, AppleSignsIn) {
  Start();
  Settle();
  Old().AppleLogin();
  player.Tap("consent/allow");
  Settle();
  EXPECT_TRUE(Old().IsLoggedIn());
}

TEST_F(LegacyLogin, SilenceEndsEachStepInTime) {
  server.Faults().Drop(Nio::Protocol::S_QUERY_LOGIN);
  Start();
  // Steps for a fixed time that has to outlast the connection timeout, because the login query
  // from the server is dropped.
  StepFor(11s);
  ExpectError("Manager not initialized");
  Old().CreateGuestUser("");
  EXPECT_THAT(failures, ElementsAre("Connection Timeout"));

  // This start gets through, so the earlier drop was used up by one message.
  StartAsGuest();
  server.Faults().Drop(Nio::Protocol::C_LOGOUT);
  Old().LogOut();
  Settle();
  EXPECT_EQ(failures.back(), "LogoutFailed");

  server.Faults().Drop(Nio::Protocol::C_LOGIN);
  Old().Restore();
  Settle();
  // The list spans both starts: the connection timeout, the failed logout and now the unanswered
  // login.
  EXPECT_EQ(failures.size(), 3);
  EXPECT_FALSE(Old().IsLoggedIn());
}

}  // namespace
}  // namespace Testing
