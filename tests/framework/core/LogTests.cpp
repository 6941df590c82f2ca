/*
 * Tests the static log front end and the strategy that writes its lines to rotating files. A call
 * passes the filters for level and type, is formatted and then goes to the strategies; Lines
 * collects the text in memory, while FileLogStrategy writes it into the test's data folder. The
 * file tests open a strategy, fill it with lines of known length and read the files and their
 * index back. CVLog is shared by the whole process, so the fixture undoes its settings after each
 * test.
 */
#include <algorithm>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/core/logging/CVLogger.h"
#include "framework/core/logging/LogMediator.h"
#include "framework/core/logging/PTDLogType.h"
#include "framework/core/logging/file/FileLogStrategy.h"
#include "platform/storage/Files.h"
#include "platform/text/Strings.h"
#include "support/DataFolder.h"
#include "support/Frames.h"
#include "support/LogWatch.h"

namespace {
// Counts how often it is formatted. The counter is held by reference, so copies made on the way
// through the log still count in the same place.
struct Costly {
  int& Formats;
};
}  // namespace

template <>
struct fmt::formatter<Costly> : fmt::formatter<int> {
  auto format(const Costly& value, fmt::format_context& context) const {
    // Works on a const value because the reference itself, and not the number behind it, is const
    // here.
    return fmt::formatter<int>::format(++value.Formats, context);
  }
};

namespace Testing {
namespace {

using namespace CV::Framework::Core;
using namespace CV::Framework::Core::Logger;
using CV::Framework::Core::ApplicationInfo::SessionInfo;
using CV::Framework::Core::ApplicationInfo::SessionState;
using Logger::FileLogStrategy;
using Plumtide::PTDLogType;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// Keeps the finished text and ignores the type, so a type shows up only if the log builders have
// put it into the line.
struct Lines final : Logger::LogStrategy {
  void WriteLine(Logger::LogType, std::string_view text) override { Written.emplace_back(text); }
  std::vector<std::string> Written;
};

// The destructor restores strategies, level and excluded types; otherwise a filter set by one test
// would swallow lines of the next.
struct LogTest : testing::Test {
  LogTest() { CVLog::AddStrategy(Log, true); }
  ~LogTest() override {
    CVLog::Uninstall();
    CVLog::ResetMinLogLevel();
    CVLog::SetExcludeTypes({});
  }

  std::shared_ptr<Lines> Log = std::make_shared<Lines>();
};

TEST_F(LogTest, LinesCarryDateTimeAndTypes) {
  // Fixes the clock. The expected lines show the month without a leading zero and the day with
  // one.
  Time::PinUtc(std::chrono::sys_days(std::chrono::March / 9 / 2025) + 4h + 5min + 6s + 7ms);
  Log->AddLogBuilders(Logger::DefaultLogBuilders());

  CVLog::Log(PTDLogType::Lobby, "Entered {0}", PTDLogType::Town);
  // Without arguments the text is no format string, so its braces are kept.
  CVLog::LogWarning(PTDLogType::Game, "{kept} {0}");
  // The values are joined by spaces, and the empty optional leaves nothing between its two, hence
  // the double space in "a  3".
  CVLog::LogError(PTDLogType::Game, LogValues("a", std::optional<int>(), 3));
  LoggerFactory::GetLogger(PTDLogType::Mail).LogAssertion("{0:02}", 5);
  CVLog::LogException(std::runtime_error("{broken}"));

  EXPECT_THAT(
      Log->Written,
      ElementsAre("2025-3-09 04-05-06.007 Log        Lobby Entered Town",
                  "2025-3-09 04-05-06.007 Warning    Game {kept} {0}", "2025-3-09 04-05-06.007 Error      Game a  3",
                  "2025-3-09 04-05-06.007 Assert     Mail 05", "2025-3-09 04-05-06.007 Exception   : {broken}"));
}

TEST_F(LogTest, FilteredLinesAreNeverFormatted) {
  int formats = 0;
  const Costly costly{formats};
  CVLog::SetMinLogLevel(PTDLogType::Lobby, LogLevel::Info);
  CVLog::AddExcludeType(PTDLogType::AppStateMachine);

  CVLog::Log(PTDLogType::Game, LogLevel::Trace, "{0}", costly);
  CVLog::Log(PTDLogType::Lobby, "{0}", costly);
  CVLog::Log(PTDLogType::AppStateMachine, LogLevel::Info, LogValues(costly));
  CVLog::LogWarning(PTDLogType::AppStateMachine, "{0}", costly);
  CVLog::LogAssertion(PTDLogType::AppStateMachine, "{0}", costly);
  // Zero means that the filters decide before any text is built. Game at Trace falls to the
  // default level, Lobby's plain Log to Info, and the other three calls to the excluded type.
  EXPECT_EQ(formats, 0);

  // Errors pass even for an excluded type, unlike the warning and the assertion above.
  CVLog::LogError(PTDLogType::AppStateMachine, "error");
  // An exclusion covers the enum as well as the number, so an equal value of another enum is still
  // written.
  CVLog::Log(CV::Framework::Core::LogType::Windows, "same value, other enum");
  CVLog::Log(PTDLogType::Lobby, LogLevel::Info, "info");
  CVLog::ResetMinLogLevel();
  CVLog::Log(PTDLogType::Lobby, "debug");
  EXPECT_THAT(Log->Written, ElementsAre("error", "same value, other enum", "info", "debug"));
}

TEST_F(LogTest, ADisabledMediatorStillWritesExceptions) {
  const auto mediator = std::make_shared<Logger::LogMediator>(Logger::LogStrategies{Log});
  CVLog::Initialize(mediator);
  // Switched off after Initialize, whose "Installed logger" line is therefore still written.
  mediator->LogEnabled = false;

  CVLog::LogError(PTDLogType::Game, "error");
  // An int carries no message, so a fixed text takes its place.
  CVLog::LogException(std::make_exception_ptr(42));

  EXPECT_THAT(Log->Written, ElementsAre(testing::StartsWith("Installed logger "), " : Unknown exception"));
}

struct FileLogTest : LogTest {
  FileLogTest() { Session.ChangeState(SessionState::Started, "42"); }

  std::shared_ptr<FileLogStrategy> Open(Logger::LogStrategySettings settings = {}) {
    auto strategy = std::make_shared<FileLogStrategy>(Session, settings, "", std::set<CustomLogType>{PTDLogType::Mail});
    CVLog::AddStrategy(strategy, true);
    return strategy;
  }

  // The name consists of day, time, a running number that grows with each rotation, and the
  // session id. The day is that of the test clock.
  Path FileOf(std::string_view time, int number, int session = 42) const {
    return Data / fmt::format("Logs/2025-01-15--{}--{}--{}--log.txt", time, number, session);
  }

  /// Lines of the game's, which take this many bytes of a file together.
  static void Fill(std::size_t bytes) {
    for (std::size_t line = 0; bytes > 0; bytes -= line) {
      // Pieces of at most 16 KiB stay below the length at which the file strategy cuts a line.
      // Fill(40000) writes 16384, 16384 and 7232 bytes.
      line = std::min<std::size_t>(bytes, 16 << 10);
      // One byte less, because the line break adds it back.
      CVLog::Log(PTDLogType::Game, std::string(line - 1, 'x'));
    }
  }
  // Writes a single line of any length, which may be long enough to be cut.
  static void Line(std::size_t bytes) { CVLog::Log(PTDLogType::Game, std::string(bytes - 1, 'x')); }

  static constexpr std::size_t Megabyte = 1'048'576;
  DataFolder Data;
  // Built from Data and so declared after it.
  Path Index = Data / "Logs/LogsFileNameList.txt";
  SessionInfo Session;
};

TEST_F(FileLogTest, HoldsTheLogAndTheEnginesErrorsButNoExcludedType) {
  AllowError("engine");
  const auto files = Open();
  CVLog::LogException(std::runtime_error("early"));
  // An exception alone does not start a file. It is kept and written ahead of the first ordinary
  // line.
  EXPECT_THAT(files->GetLogsFileNameList(), IsEmpty());

  CVLog::Log(PTDLogType::Game, "line");
  CVLog::Log(PTDLogType::Mail, "excluded");
  EngineLog::Warning("engine warning");
  EngineLog::Error("engine {error}");
  EngineLog::Exception(std::make_exception_ptr(std::runtime_error("engine exception")));
  // Ends the link to the engine's log as well, so the error that follows is missing from the file.
  files->Dispose();
  EngineLog::Error("engine error after the end");

  // Of the engine's entries the file takes errors and exceptions but not warnings, and their
  // braces are left as they are.
  EXPECT_EQ(Files::Read(FileOf("12-00-00", 0)), " : early\nline\nengine {error}\n : engine exception\n");
  EXPECT_EQ(Files::Read(Index), FileOf("12-00-00", 0));
}

TEST_F(FileLogTest, RotatesPastTheLimitAndDeletesTheOldest) {
  const auto files = Open({.MaxSizeDirectoryMB = 2, .MaxSizePerFileMB = 1});
  // Fills the file exactly to its limit, which is not past it, so "last" still goes into the same
  // file.
  Fill(Megabyte);
  CVLog::Log(PTDLogType::Game, "last");
  EXPECT_THAT(Files::Read(FileOf("12-00-00", 0)), EndsWith("x\nlast\n"));

  // File 1 still carries session 42, since its name was settled before this change. The new id
  // first appears in file 2.
  Session.ChangeState(SessionState::Started, "-7");
  Fill(Megabyte + 1);
  CVLog::Log(PTDLogType::Game, "next");

  // Files 0 and 1 are each slightly over 1 MiB and together exceed the 2 MiB allowed for the
  // folder, so the oldest goes, from the index too.
  EXPECT_FALSE(Files::Exists(FileOf("12-00-00", 0)));
  EXPECT_EQ(Files::Read(FileOf("12-00-00", 2, -7)), "next\n");
  EXPECT_THAT(Split(Files::Read(Index), '|'), ElementsAre(FileOf("12-00-00", 1), FileOf("12-00-00", 2, -7)));
}

// A line of 5 MiB, and then a burst of ten more of 4 MiB (a server's replies near their limit), within the files'
// own sizes.
TEST_F(FileLogTest, LongLinesAreCutAndPushNoEarlierFileOut) {
  // The number of bytes kept of a long line; the rest is replaced by a note of its length.
  constexpr std::size_t kept = 64 << 10;
  const auto files = Open({.MaxSizeDirectoryMB = 3, .MaxSizePerFileMB = 1});
  CVLog::Log(PTDLogType::Game, "first");
  Line(5 * Megabyte);
  CVLog::Log(PTDLogType::Game, "after");

  const std::string first = Files::Read(FileOf("12-00-00", 0));
  EXPECT_THAT(first, testing::StartsWith("first\n" + std::string(kept, 'x') + "... ("));
  EXPECT_THAT(first, EndsWith(fmt::format("... ({} more bytes)\nafter\n", 5 * Megabyte - 1 - kept)));

  // Cut to 64 KiB each, the ten lines add about 640 KiB and fit into the same file. At full length
  // they would be 40 MiB and would push "first" out.
  for (int line = 0; line < 10; ++line) Line(4 * Megabyte);
  EXPECT_THAT(Files::Read(FileOf("12-00-00", 0)), testing::StartsWith("first\n"));
}

TEST_F(FileLogTest, GivesTheLatestSessionsWithinASize) {
  std::shared_ptr<FileLogStrategy> files;
  for (int session = 0; session < 4; ++session) {
    // The session id stays 42 throughout, so the start time is what separates one session from the
    // next.
    Time::PinUtc(StartOfTest + session * 1s);
    files = Open();
    Fill(1024);
  }
  // A file that the index still names but that is gone is skipped and does not use up one of the
  // two sessions asked for.
  Files::Delete(FileOf("12-00-02", 0));

  EXPECT_THAT(files->GetFilesFromLatestSessions(2, 100), ElementsAre(FileOf("12-00-03", 0), FileOf("12-00-01", 0)));
  // The newest file holds 1024 bytes. A size of 1.5 admits it but not the next one as well, and 0
  // admits none.
  EXPECT_THAT(files->GetFilesFromLatestSessions(9, 1.5f), ElementsAre(FileOf("12-00-03", 0)));
  EXPECT_THAT(files->GetFilesFromLatestSessions(9, 0), IsEmpty());
}

TEST_F(FileLogTest, AnIndexCannotNameFilesOutsideTheFolder) {
  Files::Write(Data / "a--log.txt", "precious");
  // The index holds an empty entry, a path outside the folder, the same file reached through
  // "Logs/..", and a word that is no path of a log.
  Files::Write(Index,
               fmt::format("|{}|{}|garbage", (Data / "a--log.txt").string(), (Data / "Logs/../a--log.txt").string()));
  // With limits of zero the first line already triggers deletion, which must remove the strategy's
  // own file and leave the foreign one.
  const auto files = Open({.MaxSizeDirectoryMB = 0, .MaxSizePerFileMB = 0});
  EXPECT_THAT(files->GetFilesFromLatestSessions(9, 100), IsEmpty());

  Fill(10);

  EXPECT_FALSE(Files::Exists(FileOf("12-00-00", 0)));
  EXPECT_TRUE(Files::Exists(Data / "a--log.txt"));
}

TEST_F(FileLogTest, AFolderThatCannotBeMadeIsReportedWithoutAFlood) {
  ExpectError("Logs");
  // A plain file takes the folder's name, so the folder cannot be created.
  Files::Write(Data / "Logs", "in the way");
  const auto files = Open();
  for (int i = 0; i < 10; ++i) Fill(10);
  // Ten lines fail to be written, but the trouble is reported twice and not ten times.
  EXPECT_EQ(CountLogged("Logs"), 2);
}

TEST_F(FileLogTest, LinesOfSeveralThreadsStayWhole) {
  // The two threads write 2,000,000 bytes, so the file rotates while both are busy. The folder's
  // limit is far higher, so no file is deleted before the count.
  const auto files = Open({.MaxSizeDirectoryMB = 100, .MaxSizePerFileMB = 1});
  const auto write = [] {
    for (int i = 0; i < 1000; ++i) Fill(1000);
  };
  std::thread worker(write);
  write();
  worker.join();

  std::string text;
  for (const Path& file : Files::List(Data / "Logs", "--log.txt")) text += Files::Read(file);
  // A line torn or mixed with another would not equal 999 letters and would be missing from the
  // 2000.
  EXPECT_EQ(std::ranges::count(Split(text, '\n'), std::string(999, 'x')), 2000);
}

}  // namespace
}  // namespace Testing
