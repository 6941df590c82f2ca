#include "framework/core/application/SessionInfo.h"
#include "framework/core/logging/PTDLogType.h"
#include "framework/core/logging/file/FileLogStrategy.h"
#include "framework/core/url/UrlHelper.h"
#include "services/support/LogReportHandlers.h"
#include "services/support/PtdSupportInstaller.h"
#include "services/support/SupportInstaller.h"
#include "services/support/SupportService.h"
#include "support/PlayerFixture.h"

namespace Testing {
namespace {

using CV::Framework::Core::ApplicationInfo::SessionInfo;
using CV::Framework::Core::ApplicationInfo::SessionState;
using CV::Framework::Core::Logger::FileLogStrategy;
using CV::Framework::Core::Logger::LogStrategySettings;
using CV::Framework::Packages::Support::Runtime::Source::SupportConfig;
using CV::Framework::Support::ISupportService;
using CV::Framework::Support::Managers::IScreenshotManager;
using CV::Framework::Support::PlatformClient::Messages::Notify::RequestConsoleNotify;
using CV::Framework::Support::PlatformClient::Messages::Sync::RequestConsoleSync;
using CV::Framework::Support::Services::SupportService;
using Plumtide::Scenes::Shared::PtdSupportInstaller;
using Plumtide::Services::Support::PtdSupportService;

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

  SessionInfo session;
  std::shared_ptr<FileLogStrategy> files = std::make_shared<FileLogStrategy>(session, LogStrategySettings{});
};

TEST_F(SupportInstaller, BindsTheGamesServiceWhichSendsTheProjectsLogFiles) {
  Services->Create<PtdSupportInstaller>()->InstallBindings(*Services);
  Services->Start();

  const auto service = Services->TryResolve<ISupportService>();
  ASSERT_NE(service, nullptr);
  const ISupportService& made = *service;
  EXPECT_EQ(typeid(made), typeid(PtdSupportService));
  EXPECT_NE(Services->TryResolve<IScreenshotManager>(), nullptr);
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
  service->RegisterLogFileStrategy(files);
  EXPECT_THAT(RequestedLog(), testing::HasSubstr("a line of this session"));
}

}  // namespace
}  // namespace Testing
