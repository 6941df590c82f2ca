/*
 * Builds the accounts and network part of the client in a dependency container and drives its
 * login flow from tests. The constructor points the configuration at the local server and
 * launches; a launch replaces the container, binds the services, starts them and subscribes the
 * recorders that fill visited, errors and losses. The helpers give the login manager a command and
 * then step the client until the shared login state shows the wanted value. Tests can launch again
 * at any point to act out a restart.
 */
#include "accounts/Device.h"

#include "accounts/AccountsInstaller.h"
#include "accounts/messages/LoginHandlers.h"
#include "accounts/users/SsoController.h"
#include "accounts/users/SsoInfoService.h"
#include "engine/EngineViews.h"
#include "engine/assets/PtdResourceManager.h"
#include "engine/localization/LocalizationInstaller.h"
#include "framework/config/user/LoginPropertyUserConfig.h"
#include "framework/core/CoreInstaller.h"
#include "framework/core/application/CvAppInfo.h"
#include "framework/core/persistence/PersistenceDataService.h"
#include "net/client/PlatformNetInstaller.h"
#include "net/connection/NetworkConfig.h"
#include "net/handlers/NetworkInstaller.h"
#include "net/rest/WebAuthInfo.h"
#include "platform/json/ConfigAsset.h"
#include "platform/scene/Scene.h"
#include "profile/animationsettings/PTDSettingsService.h"
#include "protocol/client/PlumtideNetClient.h"
#include "protocol/client/PlumtideNetFactory.h"

using CV::Framework::Core::PersistenceData::DefaultPersistenceDataInstaller;
using CV::Framework::SharedModels::Login::ISharedLoginModel;
using CV::Framework::SharedModels::Login::LoginState;

namespace Testing {

using namespace CV::Framework;
using namespace Plumtide;
using CV::Framework::Core::ApplicationInfo::TargetDeviceType;

// The server member is built before this body runs, so its addresses are known here. The overrides
// must precede Launch, which creates the services that connect to them.
DeviceTest::DeviceTest() {
  RegisterCoreViews();
  Engine::RegisterEngineViews();
  Accounts::RegisterAccountViews();
  OverrideConfigAsset("Framework/Configs/Login/ConnectionConfig", "_webApiEndpoint", server->WebUrl());
  OverrideConfigAsset(Nio::NetworkConfig::AssetAddress, "OverrideWsTemplate", true);
  OverrideConfigAsset(Nio::NetworkConfig::AssetAddress, "OverridenWsTemplate", server->SocketTemplate());
  Launch();
}

// The body runs before the members are destroyed, so the client is disposed while the server
// object still exists. Clearing the overrides keeps this server's addresses out of the next test.
DeviceTest::~DeviceTest() {
  project->Dispose();
  ClearConfigOverrides();
}

// Everything resolved from the old container is stale afterwards, so copy values that must outlive
// a relaunch.
void DeviceTest::Launch() {
  if (project) project->Dispose();
  project = Make<Container>();
  Scene::Project()->SetContainer(project);
  PlatformNetClient::Installer::PlatformNetInstaller::InstallBindings(*project);
  DefaultPersistenceDataInstaller::InstallBindings(*project);
  project->BindInstance(std::make_shared<TargetDeviceType>(TargetDeviceType::Mobile));
  project->Bind<BundledAssets>();
  project->Bind<Engine::ResourceManager::PtdResourceManager>();
  Accounts::InstallAccountsWeb(*project);
  project->Create<Plumtide::Services::Localization::LocalizationInstaller>()->InstallBindings(*project);
  Plumtide::Services::Settings::InstallSettings(*project);
  project->Bind<CV::Framework::SharedUserConfigs::LoginPropertyUserConfig>();
  project->Bind<Users::SsoInfoService>();
  project->Bind<Users::Common::DefaultSsoController>();
  CoreInstaller::InstallBindings(*project);
  CV::Framework::Network::Handlers::NetworkInstaller::InstallBindings(*project);
  project->Bind<PlatformClient::PlumtideNetFactory>();
  project->Bind<PlatformClient::PlumtideNetClient>().NonLazy();
  Accounts::InstallLogin(*project);
  Accounts::InstallAppleLogin(*project);
  Accounts::InstallSignInUpkeep(*project);
  Login::BindLoginHandlers(*project);
  project->Start();

  // Only visited starts over; errors and losses keep what an earlier launch recorded. Subscribing
  // after Start leaves state changes made during Start out of the list.
  visited.clear();
  Get<ISharedLoginModel>().State().Changed().Subscribe(project.get(), [this](LoginState to) { visited.push_back(to); });
  Manager().ErrorOccurredEvent.Subscribe(project.get(), [this](const std::string& text) { errors.push_back(text); });
  Get<ISignalSubscriber>().Subscribe(project.get(),
                                     [this](const LostConnectionToServerSignal& loss) { losses.push_back(loss); });
}

// Throws because a gtest ASSERT would only leave this helper, while an exception ends the test
// body. It looks at the current state, so a target that already holds satisfies it, and a state
// passed between two checks can be missed; use visited for those.
void DeviceTest::Reach(LoginState state) {
  if (!StepUntil([&] { return State() == state; }))
    throw std::runtime_error(fmt::format("The login flow is in {}, not in {}", State(), state));
}

// Needs a flow that stops for a sign-in choice: with a usable stored sign-in, Connect goes on to
// LoginWeb and the first Reach throws.
void DeviceTest::SignInAsGuest() {
  Manager().Connect();
  Reach(LoginState::WaitForSignInWeb);
  Manager().CreateGuestUser("");
  Reach(LoginState::SignedInGameServerIdle);
}

// Returns in the state where another sign-in can be given directly, without a new Connect.
void DeviceTest::SignOut() {
  Manager().SignOut();
  Reach(LoginState::WaitForSignInWeb);
}

int DeviceTest::UserId() { return static_cast<int>(Get<HttpClient::WebAuthInfo>().UserId); }

}  // namespace Testing
