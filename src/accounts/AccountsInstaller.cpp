#include "accounts/AccountsInstaller.h"

#include "accounts/apple/SignInAppleProxy.h"
#include "accounts/consent/ConsentSheet.h"
#include "accounts/facebook/FacebookProxy.h"
#include "accounts/flows/AccountSettingsConfig.h"
#include "accounts/flows/removal/AccountRemovalManager.h"
#include "accounts/flows/signup/SigningUpWithEmailManager.h"
#include "accounts/flows/unlinking/SsoUnlinkingManager.h"
#include "accounts/login/EncryptedPasswordUpdateHandler.h"
#include "accounts/login/LoginConfigs.h"
#include "accounts/login/LoginManager.h"
#include "accounts/login/LoginModel.h"
#include "accounts/messages/ServerTimeSynchronizer.h"
#include "accounts/providers/AppleLoginProvider.h"
#include "accounts/providers/CvLoginProvider.h"
#include "accounts/providers/FbLoginProvider.h"
#include "accounts/providers/GuestLoginProvider.h"
#include "accounts/providers/StoredCredentials.h"
#include "accounts/ui/AccountFlowsInstaller.h"
#include "accounts/ui/PTDPrivacyAndTermsProvider.h"
#include "accounts/ui/PtdLoginInstaller.h"
#include "accounts/ui/PtdSsoInfoService.h"
#include "accounts/users/PlayerConfig.h"
#include "accounts/users/SsoInfoServiceTest.h"
#include "accounts/users/UsersProxy.h"
#include "accounts/web/LoginProxy.h"
#include "accounts/web/PlatformConfigProxy.h"
#include "net/rest/HttpClientInstaller.h"
#include "platform/outside/AppleAuthService.h"
#include "platform/scene/ViewTypes.h"

using CV::Framework::Core::InjectionExtension::IApplicationPauseHandler;
using CV::Framework::Login::Login2::ConnectionConfig;
using CV::Framework::Login::Login2::EncryptedPasswordUpdateHandler;
using CV::Framework::Login::Login2::IPrivacyAndTermsProvider;
using CV::Framework::Login::Login2::LoginConfig;
using CV::Framework::Login::Login2::LoginManager;
using CV::Framework::Login::Login2::LoginModel;
using CV::Framework::Login::Login2::LoginStateBehaviorFactory;
using CV::Framework::Login::Login2::Providers::CvLoginProvider;
using CV::Framework::Login::Login2::Providers::ISignInDataProvider;
using CV::Framework::Login::Login2::Providers::LoginProxyAccessManager;
using CV::Framework::Login::Login2::Providers::SignInDataProvider;
using CV::Framework::Login::Login2::Providers::Apple::AppleLoginProvider;
using CV::Framework::Login::Login2::Providers::Facebook::FbLoginProvider;
using CV::Framework::Login::Login2::Providers::Guest::GuestLoginProvider;
using CV::Framework::Login::Rest::LoginProxy;
using CV::Framework::Login2::InGameComConfig;
using CV::Framework::SharedModels::Login::SharedLoginModel;
using CV::Framework::SignInApple::ISignInAppleProxy;
using CV::Framework::SignInApple::SignInAppleProxy;
using Plumtide::Scenes::Login::PTDPrivacyAndTermsProvider;
using Plumtide::Services::UserInfo::Domain::PlayerConfig;

namespace Plumtide::Accounts {

using namespace CV::Framework;
using namespace CV::Framework::Login;

void InstallAccountsWeb(Container& container) {
  const auto config = ConnectionConfig::Load();
  container.BindInstance(config);
  HttpClient::InstallWebClient(container, config->GameId(), config->WebApiEndpoint());
  container.Bind<PlatformConfigProxy>();
  container.Bind<LoginProxy>();
  container.Bind<Users::Rest::UsersProxy>();
}

void InstallLogin(Container& container) {
  container.Bind<LoginConfig>();
  container.Bind<InGameComConfig>();
  container.Bind<PlayerConfig>();

  container.Bind<LoginManager>();
  container.Bind<LoginStateBehaviorFactory>();
  container.Bind<LoginModel>();
  // Also under its own class: the login manager sets the state that the others only read.
  container.Bind<SharedLoginModel>();
  container.Bind<SignInDataProvider>().Only<ISignInDataProvider>();
  container.Bind<PTDPrivacyAndTermsProvider>().Only<IPrivacyAndTermsProvider>();
  container.Bind<LoginProxyAccessManager>();
  container.Bind<GuestLoginProvider>();
  container.Bind<CvLoginProvider>();
  container.Bind<FbLoginProvider>();
  container.Bind<ConsentSheet>();
  Facebook::FacebookInstaller::InstallBindings(container);
}

void InstallAppleLogin(Container& container) {
  container.Bind<AppleLoginProvider>();
  container.Bind<LocalAppleAuthService>();
  container.Bind<SignInAppleProxy>().Only<ISignInAppleProxy, IApplicationPauseHandler>();
}

void InstallSignInUpkeep(Container& container) {
  container.Bind<EncryptedPasswordUpdateHandler>().Only<IInitializable>();
  container.Bind<ServerTimeSynchronizer>().Only<IInitializable>();
}

void InstallAccountServices(Container& container) {
  namespace Flows = Plumtide::Services::AccountRemovalAndSsoUnlinking;
  container.Bind<Flows::PtdSsoInfoService>().Only<IInitializable, IDisposable>();
  container.Bind<Users::AccountSettings::AccountSettingsConfig>();
  container.Bind<Users::AccountSettings::AccountSettingsLocalizationConfig>();
  container.Bind<Users::AccountRemoval::UI::Localization::AccountRemovalLocalizationConfig>();
  container.Bind<Users::SsoUnlinking::UI::Localization::SsoUnlinkingLocalizationConfig>();
  container.Bind<Users::SigningUpWithEmail::Localization::SigningUpWithEmailLocalizationConfig>();
}

void InstallAccountFlows(Container& container) {
  Plumtide::Services::AccountRemovalAndSsoUnlinking::InstallAccountFlows(container);
}

void RegisterAccountViews() {
  ViewTypes::Register<ConsentSheetView, Users::SsoInfoServiceTest>();
  Plumtide::Scenes::Login::RegisterLoginViews();
  Plumtide::Services::AccountRemovalAndSsoUnlinking::RegisterAccountFlowViews();
}

}  // namespace Plumtide::Accounts
