/*
 * Drives the crash reporting from the logging strategies down to the report files in the data
 * folder. The fixture installs Firebase and the crash manager, and its handlers turn the server's
 * version and login messages into labels. A strategy built around one of the sending strategies
 * then passes lines and exceptions to the shared manager. Firebase becomes ready only after some
 * time, so StepFor divides what is sent too early from what is reported.
 */
#include "platform/storage/Files.h"
#include "protocol/common/LoginCommands.h"
#include "services/crashlytics/CrashlyticsManager.h"
#include "services/crashlytics/CrashlyticsStrategy.h"
#include "services/firebase/FirebaseManager.h"
#include "support/DataFolder.h"
#include "support/Frames.h"
#include "support/WireTest.h"

namespace Testing {
namespace {

using namespace CV::Framework::Crashlytics;
using namespace CV::Framework::Crashlytics::Logger::Strategies;
using namespace CV::Framework::Crashlytics::Logger::Strategies::SendingStrategies;
using Kind = CV::Framework::Core::Logger::LogType;

struct CrashReports : DataFolder, WireTest {
  CrashReports() {
    CV::Framework::Firebase::FirebaseInstaller::InstallBindings(*Services);
    CrashlyticsInstaller::InstallBindings(*Services);
    BindCrashlyticsHandlers(*Services);
    Services->Start();
  }

  template <class Sending>
  CrashlyticsStrategy Strategy() {
    return {std::make_unique<Sending>(), Services->Resolve<ICrashlyticsManager>()};
  }

  void SignIn(int userId, std::string name, std::string serverVersion) {
    Nio::SVersion version;
    version.version = std::move(serverVersion);
    Server->Receive(version);
    Nio::SLoginOK login;
    login.uid = userId;
    login.name = std::move(name);
    Server->Receive(login);
  }

  // Parses the files anew on each call, in the order in which Files::List gives them; the tests
  // read index 0 as the earlier report.
  static std::vector<Json> Reports() {
    std::vector<Json> reports;
    for (const Path& file : Files::List(Paths::Data() / "CrashReports")) {
      reports.push_back(Json::Parse(Files::Read(file)));
    }
    return reports;
  }
};

TEST_F(CrashReports, LabelsAreHeldBackUntilFirebaseIsReadyAndLinesAreDropped) {
  auto strategy = Strategy<FullSendingStrategy>();
  SignIn(6, "Ann", "1.0");
  // The second sign-in before Firebase is ready overwrites the held labels, so the first report
  // names user 7, Bea and 1.1, with nothing left of Ann.
  SignIn(7, "Bea", "1.1");
  strategy.LogFormat(Kind::Log, {}, "early", {});
  strategy.LogException(std::runtime_error("early"), "", "");
  StepFor(1s);
  EXPECT_TRUE(Reports().empty());

  strategy.LogException(std::runtime_error("first"), "", "");
  SignIn(8, "Cy", "1.2");
  strategy.LogException(std::runtime_error("second"), "", "");

  const auto reports = Reports();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0]["exception"].AsText(), "first");
  EXPECT_EQ(reports[0]["userId"].AsText(), "7");
  EXPECT_EQ(reports[0]["keys"].Dump(), R"({"Server version":"1.1","Player name":"Bea"})");
  EXPECT_EQ(reports[0]["log"].Dump(), "[]");
  EXPECT_EQ(reports[1]["userId"].AsText(), "8");
  EXPECT_EQ(reports[1]["keys"].Dump(), R"({"Server version":"1.2","Player name":"Cy"})");
}

TEST_F(CrashReports, TheSendingStrategyChoosesTheLinesAndABadFormatStillArrives) {
  StepFor(1s);
  ExpectError("argument not found");
  const int one = 1, two = 2;
  // The format arguments refer to their values instead of copying them, so one and two must be
  // named variables that outlive every use of values.
  const auto values = fmt::make_format_args(one, two);

  auto simple = Strategy<SimpleLogsSendingStrategy>();
  simple.LogFormat(Kind::Warning, {}, "bare {0}", {});
  // There is no argument 2 among two values, so the line falls back to the raw format followed by
  // the values, "{0}{2}/[1;2]".
  simple.LogFormat(Kind::Log, {}, "{0}{2}", values);
  simple.Log(Kind::Log, {}, values);
  simple.Log(Kind::Log, {}, {});
  simple.LogException(std::runtime_error("dropped"), "", "");

  auto errors = Strategy<ErrorSendingStrategy>();
  errors.LogFormat(Kind::Warning, {}, "dropped", {});
  errors.LogFormat(Kind::Error, {}, "{1} of {0}", values);
  errors.LogException(std::runtime_error("kept"), "", "");

  // Both strategies feed one manager, so the single report, made by "kept", also carries the lines
  // logged through the simple strategy.
  ASSERT_EQ(Reports().size(), 1u);
  EXPECT_EQ(Reports()[0]["log"].Dump(), R"(["bare {0}","{0}{2}/[1;2]","1;2","2 of 1"])");
}

}  // namespace
}  // namespace Testing
