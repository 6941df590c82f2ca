/*
 * Checks the application-level services of the core, from pause handling, session and advertising
 * id to language codes, zipping and URL escaping. The fixture fills a fresh container through two
 * installers; the pause tests add their own binding and then start it. Pause events raised on the
 * platform's Application travel through the static PauseManager to handlers that write down what
 * they hear. PauseManager and AppUpdateUrlResolver are static and outlive each container, so the
 * pause tests end unpaused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/core/CoreInstaller.h"
#include "framework/core/application/AdvertisingIdProvider.h"
#include "framework/core/application/AppUpdateUrlResolver.h"
#include "framework/core/application/CvAppInfo.h"
#include "framework/core/application/SessionInfo.h"
#include "framework/core/extensions/LanguageExtensions.h"
#include "framework/core/extensions/ZipExtension.h"
#include "framework/core/messages/MessageManager.h"
#include "framework/core/pause/ApplicationPauseHandler.h"
#include "framework/core/pause/PauseManager.h"
#include "framework/core/signals/SignalManager.h"
#include "framework/core/time/ServerTime.h"
#include "framework/core/url/UrlHelper.h"
#include "platform/container/Container.h"
#include "platform/host/Application.h"
#include "platform/outside/AdvertisingIdClient.h"
#include "support/LogWatch.h"

namespace Testing {
namespace {

using namespace Platform;
using namespace CV::Framework::Core;
using namespace CV::Framework::Core::ApplicationInfo;
using namespace CV::Framework::Core::Extensions;
using CV::Framework::Core::Url::UrlHelper;
using namespace CV::Framework::Core::InjectionExtension;
using namespace CV::Framework::Core::Pause;
using testing::ElementsAre;

struct Saver final : Object, IApplicationPauseHandler {
  DESCRIBE_BASES(Saver, IApplicationPauseHandler)
  void OnPauseEnter() override { Heard += "enter "; }
  void OnPauseExit() override { Heard += "exit "; }
  std::string Heard;
};

struct FakeAdvertisingIds final : IAdvertisingIdClient {
  DESCRIBE_BASES(FakeAdvertisingIds, IAdvertisingIdClient)
  std::optional<std::string> GetId() override { return Id.value(); }
  // While this is empty, value() in GetId throws std::bad_optional_access, which plays the part of
  // a platform that cannot deliver an id.
  std::optional<std::string> Id;
};

struct ApplicationTest : testing::Test {
  ApplicationTest() {
    CoreInstaller::InstallBindings(*Services);
    CV::Framework::Network::Messages::MessageInstaller::InstallBindings(*Services);
  }

  std::shared_ptr<Container> Services = Make<Container>();
  // Declared after Services and therefore destroyed before it.
  Scope Owner;
};

TEST_F(ApplicationTest, APauseReachesSubscribersAndEachHandlerOnce) {
  Services->Bind<Saver>();
  Services->Start();
  EXPECT_THAT(Services->FindMissingBindings(), ElementsAre());
  const auto manager = Services->Resolve<ApplicationPauseHandlerManager>();
  const auto bound = Services->Resolve<Saver>();
  const auto added = Make<Saver>();
  // The container already supplies this handler, as the next test shows, so this is a second
  // registration. "enter exit " below proves that it does not double the calls.
  manager->Add(*bound);
  manager->Add(*added);
  std::vector<PauseStatus> statuses;
  PauseManager::OnPauseStatusChange().Subscribe(Owner, [&](PauseStatus status) { statuses.push_back(status); });

  Application::PauseChanged().Raise(true);
  EXPECT_TRUE(PauseManager::IsPause());
  // Ends between the two events, so this handler hears the pause but not the return.
  added->EndLifetime();
  Application::PauseChanged().Raise(false);

  EXPECT_FALSE(PauseManager::IsPause());
  EXPECT_THAT(statuses, ElementsAre(PauseStatus::Pause, PauseStatus::Unpause));
  EXPECT_EQ(bound->Heard, "enter exit ");
  EXPECT_EQ(added->Heard, "enter ");
}

TEST_F(ApplicationTest, TheCoreServesItsContractsAndHearsPausesFromTheStart) {
  Services->Bind<Saver>();
  Services->Start();

  // Nobody has asked for the pause handling yet.
  Application::PauseChanged().Raise(true);
  EXPECT_TRUE(PauseManager::IsPause());
  Application::PauseChanged().Raise(false);
  // The handler is resolved after both events, so it can have heard them only if Start had already
  // created and connected it.
  EXPECT_EQ(Services->Resolve<Saver>()->Heard, "enter exit ");

  const auto bus = Services->Resolve<Signals::SignalManager>();
  // The cast moves the pointer to the interface's part of the object; equal addresses then mean
  // one shared bus and not a second instance.
  EXPECT_EQ(Services->Resolve<Signals::ISignalSender>().get(), static_cast<Signals::ISignalSender*>(bus.get()));
  EXPECT_EQ(Services->Resolve<Signals::ISignalSubscriber>().get(), static_cast<Signals::ISignalSubscriber*>(bus.get()));
  EXPECT_NE(Services->TryResolve<ISessionInfo>(), nullptr);
  EXPECT_NE(Services->TryResolve<IServerTime>(), nullptr);
}

TEST_F(ApplicationTest, TheSessionReportsOnlyChanges) {
  SessionInfo session;
  EXPECT_NE(session.SessionId(), SessionInfo().SessionId());
  std::vector<bool> idChanges;
  session.SessionStateChanged.Subscribe(
      Owner, [&](const SessionChange& change) { idChanges.push_back(change.SessionIdChanged); });

  // Reports nothing, because a new session is already Stopped and the id stays the same. The next
  // call changes the id (true), the last one just the state (false).
  session.ChangeState(SessionState::Stopped, session.SessionId());
  session.ChangeState(SessionState::Stopped, "7");
  session.ChangeState(SessionState::Started, "7");

  EXPECT_THAT(idChanges, ElementsAre(true, false));
}

TEST_F(ApplicationTest, AnAdvertisingIdThatCannotBeReadIsLoggedAndAbsent) {
  const auto ids = Make<FakeAdvertisingIds>();
  Services->BindInstance(ids);
  const auto provider = Services->Resolve<AdvertisingIdProvider>();
  ExpectError("Error while getting Android advertising ID: ");

  // The exception from GetId ends up in the log and in the result; it does not reach the caller.
  EXPECT_FALSE(provider->Request().Result().SupportedByPlatform);
  // An id of blanks counts as not retrieved.
  ids->Id = " ";
  EXPECT_FALSE(provider->Request().Result().Retrieved());
  ids->Id = "abc";
  EXPECT_TRUE(provider->Request().Result().Retrieved());
  // ToString contains the id, but requesting it must not write it to the log.
  EXPECT_FALSE(WasLogged("abc"));
  EXPECT_EQ(provider->Request().Result().ToString(),
            "SupportedByPlatform: 'True', AdvertisingId: 'abc', TrackingEnabled: 'True', ErrorMessage: ''");
}

TEST(AppInfoTest, ATabletHasMoreThanSixInches) {
  EXPECT_FALSE(CvAppInfo::IsTablet({1080, 1920}, 480));
  // 3.6 by 4.8 inches give a diagonal of exactly 6, which is not yet a tablet. The other two
  // screens measure about 4.6 and 9.4 inches.
  EXPECT_FALSE(CvAppInfo::IsTablet({360, 480}, 100));
  EXPECT_TRUE(CvAppInfo::IsTablet({1600, 2560}, 320));
}

TEST(AppInfoTest, TheUpdateAddressCanBeReplaced) {
  AppUpdateUrlResolver::Init(nullptr);
  EXPECT_EQ(AppUpdateUrlResolver::Resolve(), std::nullopt);
  AppUpdateUrlResolver::Init({Lifetime::Forever(), AppUpdateUrlResolver::DefaultUrl});
  EXPECT_THAT(AppUpdateUrlResolver::Resolve().value(), testing::StartsWith("https://"));
}

TEST(ExtensionsTest, EveryLanguageHasACode) {
  for (const auto& language : Enumerators<SystemLanguage>) EXPECT_EQ(ToTwoLetterCode(language.Value).size(), 2);
  // Has to come before the unknown value below, which does log this. Here it proves that no listed
  // language fell back to the default code.
  EXPECT_FALSE(WasLogged("unhandled"));
  EXPECT_EQ(ToTwoLetterCode(SystemLanguage::German), "DE");
  EXPECT_EQ(ToTwoLetterCode(static_cast<SystemLanguage>(99)), "EN");
  EXPECT_TRUE(WasLogged("unhandled system language value: '99'"));
}

TEST(ExtensionsTest, TextsSurviveZippingAndEscaping) {
  EXPECT_EQ(ZipExtension::Unzip(ZipExtension::Zip("Grüße").Result()).Result(), "Grüße");
  // Three arbitrary bytes are no archive, and the failure surfaces as an exception instead of an
  // empty text.
  EXPECT_THROW(ZipExtension::Unzip({1, 2, 3}).Result(), std::runtime_error);
  // A space becomes %20 and not a plus sign, a real plus is escaped too, and "ü" is escaped as its
  // two UTF-8 bytes.
  EXPECT_EQ(UrlHelper().MyEscapeURL("a b+c&ü"), "a%20b%2Bc%26%C3%BC");
}

}  // namespace
}  // namespace Testing
