/*
 * Tests the support service from its bindings to the bug reports that go out over the wire. The
 * SupportInstaller fixture supplies a log file strategy, then checks which service each installer
 * binds and that a console request from the server is answered with the log. BugReportUpload plays
 * the part of the socket: a report moves to its next chunk when the last one is written, so its
 * tests control progress by writing or holding back what the server was sent. Between them they
 * cover success, cancelling, a lost connection and the trimming of long logs.
 */
#include "framework/core/application/SessionInfo.h"
#include "framework/core/logging/PTDLogType.h"
#include "framework/core/logging/file/FileLogStrategy.h"
#include "framework/core/url/UrlHelper.h"
#include "net/codec/Frames.h"
#include "platform/core/Random.h"
#include "platform/crypto/Gzip.h"
#include "protocol/common/CBugReport.h"
#include "services/support/LogReportHandlers.h"
#include "services/support/PtdSupportInstaller.h"
#include "services/support/SupportInstaller.h"
#include "services/support/SupportService.h"
#include "support/Frames.h"
#include "support/PlayerFixture.h"
#include "support/WireTest.h"

namespace Testing {
namespace {

using CV::Framework::Core::ApplicationInfo::SessionInfo;
using CV::Framework::Core::ApplicationInfo::SessionState;
using CV::Framework::Core::Logger::FileLogStrategy;
using CV::Framework::Core::Logger::LogStrategySettings;
using CV::Framework::Packages::Support::Runtime::Source::SupportConfig;
using CV::Framework::Support::ISupportService;
using CV::Framework::Support::Managers::IScreenshotManager;
using CV::Framework::Support::PlatformClient::Messages::Notify::BugReportNotify;
using CV::Framework::Support::PlatformClient::Messages::Notify::RequestConsoleNotify;
using CV::Framework::Support::PlatformClient::Messages::Sync::RequestConsoleSync;
using CV::Framework::Support::Services::SupportService;
using CV::Framework::Support::Signals::SupportSendBugCancelSignal;
using CV::Framework::Support::Signals::SupportSendBugFailedSignal;
using CV::Framework::Support::Signals::SupportSendBugSuccessSignal;
using CV::Framework::Support::Signals::SupportSendSignal;
using Plumtide::Scenes::Shared::PtdSupportInstaller;
using Plumtide::Services::Support::PtdSupportService;

// Shares its name with the framework's installer, which the tests therefore call by its full name.
// An installer has to be run by the test itself, before the container starts.
struct SupportInstaller : PlayerFixture {
  SupportInstaller() {
    session.ChangeState(SessionState::Started, "42");
    Services->BindInstance(files);
    Services->Bind<SupportConfig>();
    Services->Bind<CV::Framework::Core::Url::UrlHelper>();
  }

  /// The text of the log that the server's request for it gets.
  std::string RequestedLog() {
    files->LogFormat(CV::Framework::Core::Logger::LogType::Log, Plumtide::PTDLogType::Game, "a line of this session",
                     {});
    const auto& reports = Record<RequestConsoleNotify>();
    Deliver(RequestConsoleSync{});
    return StepUntil([&] { return !reports.empty(); }) ? reports[0].LogText : "";
  }

  // Declared before the strategy, whose initializer takes it: members are initialized in the order
  // of declaration.
  SessionInfo session;
  std::shared_ptr<FileLogStrategy> files = std::make_shared<FileLogStrategy>(session, LogStrategySettings{});
};

TEST_F(SupportInstaller, BindsTheGamesServiceWhichSendsTheProjectsLogFiles) {
  Services->Create<PtdSupportInstaller>()->InstallBindings(*Services);
  Services->Start();

  const auto service = Services->TryResolve<ISupportService>();
  ASSERT_NE(service, nullptr);
  // typeid gives the type of the actual object when it is applied to a reference to a polymorphic
  // class; on the pointer it would name the pointer type.
  const ISupportService& made = *service;
  EXPECT_EQ(typeid(made), typeid(PtdSupportService));
  EXPECT_NE(Services->TryResolve<IScreenshotManager>(), nullptr);
  // No strategy is registered by hand here, unlike with the plain service: the game's service
  // finds the log files on its own.
  EXPECT_THAT(RequestedLog(), testing::HasSubstr("a line of this session"));
}

TEST_F(SupportInstaller, TheFrameworksOwnBindsThePlainServiceWhichSendsTheLogItIsGiven) {
  CV::Framework::Support::SupportInstaller::InstallBindings(*Services);
  Services->Start();

  const auto service = Services->TryResolve<ISupportService>();
  ASSERT_NE(service, nullptr);
  const ISupportService& made = *service;
  EXPECT_EQ(typeid(made), typeid(SupportService));
  EXPECT_NE(Services->TryResolve<IScreenshotManager>(), nullptr);
  // The plain service sends the log of the strategy that it is given, so this has to come before
  // the request.
  service->RegisterLogFileStrategy(files);
  EXPECT_THAT(RequestedLog(), testing::HasSubstr("a line of this session"));
}

TEST_F(SupportInstaller, AReportsIdFollowsTheGamesSeedSoThatARepeatedRunNamesItAlike) {
  CV::Framework::Support::SupportInstaller::InstallBindings(*Services);
  Services->Start();
  Services->Resolve<ISupportService>()->RegisterLogFileStrategy(files);
  const auto& reports = Record<BugReportNotify>();
  // Seeds the generator, sends one report and returns its id. The count taken beforehand tells the
  // new report from earlier ones, as the record grows through the whole test.
  const auto reportAfterSeed = [&](std::uint32_t seed) {
    Platform::Random::Seed(seed);
    const std::size_t before = reports.size();
    Signals->Send(SupportSendSignal{.IncludeLog = true});
    return StepUntil([&] { return reports.size() > before; }) ? reports.back().Guid : "";
  };

  const std::string first = reportAfterSeed(5);
  // The shape of a random (version 4) UUID: the third group starts with 4 and the fourth with 8,
  // 9, a or b.
  EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
  EXPECT_EQ(reportAfterSeed(5), first);
  EXPECT_NE(reportAfterSeed(6), first);
}

/// A bug report whose log does not shrink when zipped, so that it goes in several chunks.
struct BugReportUpload : WireTest {
  BugReportUpload() {
    CV::Framework::Support::BindLogReportHandlers(*Services);
    Services->Start();
  }

  void Send() {
    std::string log(200'000, ' ');
    std::uint32_t noise = 7;
    // A simple generator whose 32-bit product wraps around, which is well defined for unsigned
    // numbers. The remainder of 0 to 89 added to '!' gives the characters 33 to 122, all printable
    // and of one byte. The start value is fixed, so each call sends the same text.
    for (char& c : log) c = static_cast<char>('!' + (noise = noise * 1'103'515'245 + 12'345) % 90);
    static_cast<IMessageNotifySender&>(*Messages).Send(BugReportNotify{{.LogText = log}});
  }

  /// Writes what was sent, as the socket does, which moves each report on to its next chunk.
  int WriteSent() {
    // The list is emptied first, so messages that are added while these are encoded wait for the
    // next call.
    const auto sent = std::exchange(Server->Sent, {});
    for (const Nio::MsgPtr& message : sent) (void)Nio::EncodeFrame(*message);
    return static_cast<int>(sent.size());
  }

  // Steps and writes for at most 600 frames and returns how many messages were written. The
  // condition is checked before each frame, so one that is never true runs all 600, which the
  // cancel test uses to show that nothing more is sent.
  int WriteUntil(const std::function<bool()>& done) {
    int writings = 0;
    for (int frame = 0; frame < 600 && !done(); ++frame) {
      StepFrames(1);
      writings += WriteSent();
    }
    return writings;
  }
};

TEST_F(BugReportUpload, ACancelEndsTheUploadUnderWayAndTheNextOneGoesAhead) {
  const auto& succeeded = Record<SupportSendBugSuccessSignal>();
  const auto& failed = Record<SupportSendBugFailedSignal>();
  Send();
  // The first chunk has to be out and written before the cancel, or there would be no upload under
  // way to end.
  ASSERT_TRUE(StepUntil([&] { return !Server->Sent.empty(); }));
  WriteSent();
  Services->Resolve<ISignalSender>()->Send(SupportSendBugCancelSignal{});
  // A cancelled report ends quietly: no further message, and neither a success nor a failure
  // signal.
  EXPECT_EQ(WriteUntil([] { return false; }), 0);
  EXPECT_TRUE(succeeded.empty());
  EXPECT_TRUE(failed.empty());

  Send();
  // More than one message shows that the second report went in chunks, and that the cancelled one
  // does not block it.
  EXPECT_GT(WriteUntil([&] { return !succeeded.empty(); }), 1);
  EXPECT_EQ(succeeded.size(), 1U);
}

TEST_F(BugReportUpload, AnUploadThatLosesItsConnectionOrWhoseChunksNeverGoOutFails) {
  const auto& succeeded = Record<SupportSendBugSuccessSignal>();
  const auto& failed = Record<SupportSendBugFailedSignal>();
  ExpectError("The log report could not be sent: the connection was lost");
  Send();
  ASSERT_TRUE(StepUntil([&] { return !Server->Sent.empty(); }));
  WriteSent();
  // Ends the connection after the first chunk is written, with the rest still to go.
  Server->Ended.Raise(CV::Framework::Network::DisconnectReason::Regular);
  WriteUntil([&] { return !failed.empty(); });
  EXPECT_EQ(failed.size(), 1U);

  // Without a connection, what is sent is dropped, and nothing moves on.
  ExpectError("The log report could not be sent: no chunk goes out");
  Send();
  // WriteSent is not called here, so the chunk never counts as written, and the upload has to give
  // up by itself. The count goes from 1 to 2 because the first failure is still in the record.
  EXPECT_TRUE(StepUntil([&] { return failed.size() == 2; }, 15s, 0.5s));
  EXPECT_TRUE(succeeded.empty());
}

/// A log of more characters than a report keeps loses its oldest ones, and never half of one.
TEST_F(BugReportUpload, ALongLogKeepsItsLastCharactersWhole) {
  const auto& succeeded = Record<SupportSendBugSuccessSignal>();
  const auto sentText = [&](const std::string& log) {
    static_cast<IMessageNotifySender&>(*Messages).Send(BugReportNotify{{.LogText = log}});
    // Holds on to the report after writing has emptied the server's list, so that it can still be
    // unzipped below.
    std::shared_ptr<Nio::CBugReport> wire;
    (void)StepUntil([&] {
      for (const Nio::MsgPtr& message : Server->Sent) wire = std::dynamic_pointer_cast<Nio::CBugReport>(message);
      return wire != nullptr;
    });
    // The number of successes is captured when the lambda is made, so this waits for one more than
    // before. The second call would otherwise end at once on the first report's success.
    WriteUntil([&, reports = succeeded.size()] { return succeeded.size() > reports; });
    if (wire == nullptr) return std::string();
    // The zipped text is the first textSize bytes of the report. A missing report or a failed
    // unzip gives an empty string, which the size checks then reject.
    const auto text = Gzip::Decompress(ByteView(*wire->report).first(wire->textSize));
    return text ? ToText(*text) : std::string();
  };
  constexpr std::size_t kept = 30'000'000;
  const std::string twoBytes = "\u00e9";

  // As many characters as are kept, one of them of two bytes: all of them go.
  const std::string whole = sentText(twoBytes + std::string(kept - 1, 'a'));
  // The limit counts characters, not bytes: 30,000,000 characters with one of two bytes make
  // 30,000,001 bytes.
  EXPECT_EQ(whole.size(), kept + 1);
  EXPECT_TRUE(whole.starts_with(twoBytes + "a"));
  // One character more: the oldest goes, and nothing else.
  const std::string cut = sentText(twoBytes + "b" + std::string(kept - 1, 'a'));
  // The input has 30,000,001 characters. Dropping the two-byte one leaves exactly 30,000,000 bytes
  // starting with "b"; a cut by bytes would have split it or taken the "b" too.
  EXPECT_EQ(cut.size(), kept);
  EXPECT_TRUE(cut.starts_with("ba"));
  EXPECT_EQ(succeeded.size(), 2U);
}

}  // namespace
}  // namespace Testing
