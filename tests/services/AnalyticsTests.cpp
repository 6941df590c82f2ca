/*
 * Follows one kind of signal to three destinations: session events sent to the server, the
 * engine's analytics and the attribution service. DoorAdapter registers a handler for each, and a
 * signal reaches them through the manager or the signal bus. Session events pass through a
 * transmitter, which holds them until the player is signed in, then sends one a frame, and writes
 * those still waiting to a file on a pause. Sent empties the server's list as it reads, so each
 * check sees only what came since the last one.
 */
#include "platform/outside/AttributionService.h"
#include "platform/storage/Files.h"
#include "protocol/common/SessionCommands.h"
#include "services/analytics/AnalyticsHandlers.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/NetworkMessageTransmitter.h"
#include "support/DataFolder.h"
#include "support/Frames.h"
#include "support/WireTest.h"

using CV::Framework::SharedModels::Login::LoginState;
using CV::Framework::SharedModels::Login::SharedLoginModel;

namespace Testing {
namespace {

using namespace CV::Framework::Analytics;
using CV::Framework::Analytics::AppsFlyer::AppsFlyerAnalyticsHandler;
using CV::Framework::Analytics::Engine::EngineAnalyticsHandler;
using CV::Framework::Analytics::EventParameters::IAppsFlyerEventParametersWriter;
using CV::Framework::Analytics::EventParameters::IEngineEventParametersWriter;
using CV::Framework::Analytics::EventParameters::IUserSessionEventParametersWriter;
using CV::Framework::Analytics::SignalBus::Domain::AnalyticsSignal;
using CV::Framework::Analytics::UserSession::UserSessionAnalyticsAdapter;
using CV::Framework::Analytics::UserSession::UserSessionAnalyticsHandler;
using CV::Framework::Analytics::UserSession::Delivery::EventDto;
using CV::Framework::Analytics::UserSession::Delivery::NetworkMessageTransmitter;
using testing::ElementsAre;
using testing::IsEmpty;

struct DoorOpenedSignal : AnalyticsSignal {
  DESCRIBE(DoorOpenedSignal, (AnalyticsSignal), (Door, Knocks))
  std::string Door;
  int Knocks = 0;
};

// The event type comes from the signal, but EventType is not given it. FillData therefore stores
// the door first, and the type is right only because it is read afterwards.
class DoorSessionHandler final : public UserSessionAnalyticsHandler<DoorOpenedSignal> {
 public:
  using UserSessionAnalyticsHandler::UserSessionAnalyticsHandler;

 private:
  EventText EventName() const override { return "door"; }
  EventText EventType() const override { return _door; }
  // A blank subtype is expected to leave as an empty one.
  EventText EventSubType() const override { return " "; }
  EventText EventSubSubType() const override { return {}; }

  void FillData(const DoorOpenedSignal& signal, IUserSessionEventParametersWriter& writer) override {
    _door = signal.Door;
    // With no parameter added, the client data stays empty text, not an empty object.
    if (signal.Knocks == 0) return;
    // Written again below under the same key: the later value wins but keeps the first one's
    // place, so 3 knocks come out as "knocks":3 ahead of "at".
    writer.AddParameter("knocks", -1);
    // The fraction is written without trailing zeros, so 120 ms becomes .12, and a full second has
    // no fraction.
    writer.AddParameter("at", StartOfTest + 120ms);
    writer.AddParameter("since", StartOfTest);
    writer.AddParameter("polite", true);
    writer.AddParameter("knocks", signal.Knocks);
  }

  std::string _door;
};

// One body serves both backends, which differ only in their base class and writer.
template <template <class> class Base, class Writer>
class DoorBackendHandler final : public Base<DoorOpenedSignal> {
  std::string EventName() const override { return "door"; }
  void FillData(const DoorOpenedSignal& signal, Writer& writer) override {
    if (signal.Knocks > 0) writer.AddParameter("door", signal.Door);
  }
};

class DoorAdapter final : public UserSessionAnalyticsAdapter {
 public:
  using UserSessionAnalyticsAdapter::UserSessionAnalyticsAdapter;

 private:
  void Subscribe() override {
    AddHandler<DoorSessionHandler>(MessageTransmitter());
    AddHandler<DoorBackendHandler<EngineAnalyticsHandler, IEngineEventParametersWriter>>();
    AddHandler<DoorBackendHandler<AppsFlyerAnalyticsHandler, IAppsFlyerEventParametersWriter>>();
  }
};

struct Analytics : DataFolder, WireTest {
  // Called by each test and not by a constructor, so that a test can put a queue file in place
  // before the services read it.
  void Start() {
    Services->BindInstance(login);
    Services->BindInstance(engine);
    UserSession::UserSessionAnalyticsInstaller::InstallBindings(*Services);
    UserSession::BindUserSessionHandlers(*Services);
    Services->Bind<LocalAttributionService>();
    Services->Bind<AnalyticsManager>().NonLazy();
    Services->Start();
    manager = Services->Resolve<IAnalyticsManager>();
    transmitter = Services->Resolve<NetworkMessageTransmitter>();
    adapter = Services->Create<DoorAdapter>(*transmitter);
    manager->RegisterAdapter(adapter);
  }

  std::vector<EventDto> Sent() {
    std::vector<EventDto> events;
    for (const Nio::MsgPtr& message : std::exchange(Server->Sent, {})) {
      // The cast is to a reference, so a message of any other kind throws and fails the test.
      const auto& event = dynamic_cast<const Nio::CUserSessionEvent&>(*message);
      events.push_back(
          {event.eventName, event.eventType, event.eventSubType, event.eventSubSubType, event.eventClientData});
    }
    return events;
  }

  const Path file = Paths::Data() / "UserSessionEventQueue";
  // Declared before the engine, which is built from it: members are initialized in the order of
  // their declaration.
  Event<bool> pauses;
  std::shared_ptr<SharedLoginModel> login = Make<SharedLoginModel>();
  std::shared_ptr<LocalEngineAnalytics> engine = Make<LocalEngineAnalytics>(pauses);
  std::shared_ptr<IAnalyticsManager> manager;
  std::shared_ptr<NetworkMessageTransmitter> transmitter;
  std::shared_ptr<DoorAdapter> adapter;
};

TEST_F(Analytics, EventsWaitForTheSignInAndThenLeaveOneAFrame) {
  Start();
  // Start has registered this adapter already. The second time is logged and adds no handlers, or
  // each event below would leave twice.
  manager->RegisterAdapter(adapter);
  EXPECT_TRUE(WasLogged("adapter is already registered"));
  manager->Send(DoorOpenedSignal{.Door = "front", .Knocks = 3});
  Signals->Send(DoorOpenedSignal{.Door = "back"});
  StepFrames(3);
  EXPECT_THAT(Sent(), IsEmpty());

  login->SetState(LoginState::SignedInGameServerIdle);
  // One frame sends one event, although two are waiting. The second leaves in the frames after the
  // check.
  StepFrames();
  EXPECT_THAT(Sent(),
              ElementsAre(EventDto{
                  "door",
                  "front",
                  {},
                  {},
                  R"({"knocks":3,"at":"2025-01-15T12:00:00.12Z","since":"2025-01-15T12:00:00Z","polite":true})"}));
  StepFrames(3);
  EXPECT_THAT(Sent(), ElementsAre(EventDto{"door", "back"}));
}

TEST_F(Analytics, TheOtherBackendsGetNoMapUntilAParameterWasAdded) {
  Start();
  std::vector<std::string> reports;
  // The data is generic because both backends report through this one lambda. Data that is not
  // there reads as "null", an empty map as "{}".
  const auto record = [&](const std::string& name, const auto& data) { reports.push_back(name + ToLogText(data)); };
  engine->EventReported.Subscribe(Services.get(), record);
  Services->Resolve<LocalAttributionService>()->EventSent.Subscribe(Services.get(), record);
  manager->RegisterAdapter(Services->Create<EditorAdapter>());

  manager->Send<DoorOpenedSignal>();
  manager->Send(DoorOpenedSignal{.Door = "front", .Knocks = 1});
  manager->Send<DoorOpenedSignal>();

  // Each signal gives two reports. The first has no map, as nothing was added yet. After the
  // second signal the map remains and is only emptied, so the third gives "{}".
  EXPECT_THAT(reports, ElementsAre("doornull", "doornull", testing::StartsWith(R"(door{"door":)"),
                                   R"(door{"door":"front"})", "door{}", "door{}"));
  EXPECT_EQ(CountLogged("DoorOpenedSignal: { [DoorOpenedSignal] }"), 3);
}

TEST_F(Analytics, QueuedEventsSurviveARestartAndADamagedLine) {
  const std::string stored =
      R"({"EventName":"old","EventType":"","EventSubType":"","EventSubSubType":"s","EventClientData":"{\"a\":1}"})"
      "\n";
  // Two damaged lines come before the good one: one is broken JSON, the other is valid but no
  // object. Both are skipped without losing what follows.
  Files::Write(file, "{cut off\n[1]\n" + stored);
  Start();
  EXPECT_FALSE(Files::Exists(file));

  transmitter->Enqueue({"new"});
  transmitter->OnPauseEnter();
  // A second pause must not double the events, so the file is written anew and not added to.
  transmitter->OnPauseEnter();
  EXPECT_EQ(Files::Read(file),
            stored + R"({"EventName":"new","EventType":"","EventSubType":"","EventSubSubType":"","EventClientData":""})"
                     "\n");

  login->SetState(LoginState::SignedInGameServerIdle);
  // Two frames for two events, the restored one first.
  StepFrames(2);
  EXPECT_THAT(Sent(), ElementsAre(EventDto{"old", {}, {}, "s", R"({"a":1})"}, EventDto{"new"}));
  Services->Dispose();
  // The queue is empty by now, so the file that the pause wrote must be gone, or the next start
  // would send its events again.
  EXPECT_FALSE(Files::Exists(file));
}

}  // namespace
}  // namespace Testing
