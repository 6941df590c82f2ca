/*
 * Keeps the help desk waiting until the server's parameters arrive with its switch on, then
 * installs the SDK and passes conversations, questions, logins and breadcrumbs on to it. _support
 * is null until the install gets through, and the calls to the SDK are skipped while it is.
 * HelpshiftTracker turns the game's login states into Login and Logout, and Login signs the
 * player's id with the secret key. The push token and the install may come in either order, and
 * the later one completes the token's registration. The installers at the end bind all this into
 * the container.
 */
#include "services/helpdesk/HelpshiftService.h"

#include "accounts/login/ConnectionConfig.h"
#include "framework/config/localization/LocalizationManager.h"
#include "framework/config/params/ParamMessages.h"
#include "framework/core/logging/CVLog.h"
#include "platform/container/Container.h"
#include "platform/crypto/Crypto.h"
#include "platform/json/ConfigAsset.h"
#include "platform/scene/ViewTypes.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Strings.h"
#include "profile/player/IPTDProfileModel.h"
#include "services/firebase/FirebaseCloudMessaging.h"
#include "services/helpdesk/HelpDeskScreens.h"

using CV::Framework::Configs::Signals::EndParamsSignal;
using CV::Framework::Helpshift::IHelpshiftInitializationSettings;
using CV::Framework::Helpshift::Configs::HelpshiftConversationConfig;
using CV::Framework::Helpshift::Configs::HelpshiftMainConfig;
using CV::Framework::Helpshift::Configs::HelpshiftSdkConfig;
using CV::Framework::Helpshift::Data::HelpshiftUserData;
using CV::Framework::Helpshift::Installer::HelpshiftInstaller;
using CV::Framework::Helpshift::Models::HelpshiftServiceModel;
using CV::Framework::Helpshift::Settings::HelpshiftInitializationSettings;
using CV::Framework::Helpshift::Signals::HelpshiftChangeUserSignal;
using CV::Framework::Helpshift::Signals::HelpshiftCheckConversationSignal;
using CV::Framework::Helpshift::Signals::HelpshiftRequestUnreadMessagesSignal;
using CV::Framework::Helpshift::Signals::HelpshiftServiceInitializedSignal;
using CV::Framework::SharedModels::Login::LoginState;
using Plumtide::Services::Helpshift::Providers::PTDHelpshiftConfigProvider;

namespace CV::Framework::Helpshift {
namespace {

// A missing or blank value counts as no email, and so does the word "false" in any letter case:
// "False" puts no userEmail in the login map.
bool IsEmail(const std::optional<std::string>& email) {
  return email && !IsBlank(*email) && !EqualsIgnoreCase(*email, "false");
}

}  // namespace

// The map is filled from the fields because the parameters have been moved from by then. The id
// and the name always get an entry, an absent name as an empty string, while the token and the
// email get one only if they are usable. The Email field keeps what was passed even when the map
// leaves it out.
HelpshiftUserData::HelpshiftUserData(std::string userId, std::optional<std::string> userName,
                                     std::optional<std::string> email, std::optional<std::string> token)
    : UserId(std::move(userId)), UserName(std::move(userName)), Email(std::move(email)), Token(std::move(token)) {
  _map["userId"] = *UserId;
  _map["userName"] = UserName.value_or("");
  if (Token && !Token->empty()) _map["userAuthToken"] = *Token;
  if (IsEmail(Email)) _map["userEmail"] = *Email;
}

// A key that is missing gives an empty optional, but a key with an empty value gives an empty
// string. A user built without a name and rebuilt from its map therefore has the name "" and not
// none.
HelpshiftUserData::HelpshiftUserData(const std::map<std::string, std::string>& values) : _map(values) {
  const auto read = [&](const char* key) -> std::optional<std::string> {
    const auto value = values.find(key);
    return value != values.end() ? std::optional(value->second) : std::nullopt;
  };
  UserId = read("userId");
  UserName = read("userName");
  Email = read("userEmail");
  Token = read("userAuthToken");
}

// Both signals may come more than once and in either order. The guards in Install and
// RegisterPushToken make the repeats do nothing.
void HelpshiftService::Initialize() {
  _signalSubscriber->Subscribe(_listening, [this](const EndParamsSignal&) { Install(); });
  _signalSubscriber->Subscribe(
      _listening, [this](const FirebaseSignals::FirebasePushTokenReceivedSignal&) { RegisterPushToken(); });
}

// The pointer and the flag are cleared together because Install checks both, so a later Initialize
// can install again.
void HelpshiftService::Dispose() {
  _support = nullptr;
  _installed = false;
  _listening.Renew();
  _serving.Renew();
}

// Reached from the parameters signal and from ShowConversation. The provider is initialized before
// its install configuration is read.
void HelpshiftService::Install() {
  // While the server's switch is off nothing is marked, so a later parameter or tap tries again.
  if (!_mainConfig->EnableHelpshift || _installed) return;
  // Set before the settings are checked, so a game without them logs the error once. Later calls
  // stop at the guard above, and _support stays null.
  _installed = true;
  _configProvider->Initialize();
  if (!_settings) {
    return CVLog::LogError(
        LogType::Helpshift,
        "Initialization config doesn't exist or its name doesn't match HelpshiftInitializationConfig");
  }
  if (_support != nullptr) return CVLog::LogWarning(LogType::Helpshift, "Helpshift already initialized!");
  const Json& installConfig = _configProvider->GetInstallConfig();
  // The only use of _sdk in this class. The other methods go through _support, which tells them
  // that the install got this far.
  _support = &*_sdk;
  _support->Install(_settings->AndroidAppId(), _settings->DomainName(), installConfig);
  // Held in a member so that the listener lives on after this method returns, for as long as the
  // SDK may report events.
  _listener = Make<HelpshiftListener>(*_signalSender);
  _support->SetEventsListener(_listener->AsEventHandlers());
  _signalSubscriber->Subscribe(_serving, [this](const HelpshiftRequestUnreadMessagesSignal& signal) {
    if (_support != nullptr) _support->RequestUnreadMessageCount(signal.IsAsync);
  });
  // A conversation check is made through the same unread count request, with the flag fixed to
  // true.
  _signalSubscriber->Subscribe(_serving, [this](const HelpshiftCheckConversationSignal&) {
    if (_support != nullptr) _support->RequestUnreadMessageCount(true);
  });
  // Sent after the listener and both subscriptions are in place, so a receiver that asks for
  // unread messages at once is heard.
  _signalSender->Send(HelpshiftServiceInitializedSignal());
  // Picks up a token that came before the install, when there was no SDK to give it to.
  RegisterPushToken();
}

// Gives a copy, so the provider's configuration is not handed out. No name and an unknown name
// both give none, and the questions are then requested without a configuration instead of being
// refused.
std::optional<Json> HelpshiftService::CustomConfig(const std::optional<std::string>& name) {
  const Json* config = name ? _configProvider->GetCustomConfig(*name) : nullptr;
  return config != nullptr ? std::optional(*config) : std::nullopt;
}

void HelpshiftService::ShowConversation(std::optional<std::string> configName) {
  // The player's tap can itself install the desk, if the switch has come on since the last try.
  // Install may still leave _support null, hence the check before the last call.
  if (!_installed) Install();
  // No name, an empty name and the default's own name all take the standard configuration, which
  // is never null. The warning below can therefore read *configName, as it is reached only with a
  // name.
  const bool standard =
      !configName || configName->empty() || *configName == HelpshiftConstants::DefaultConversationConfig;
  Json* config = standard ? &_configProvider->GetConversationConfig() : _configProvider->GetCustomConfig(*configName);
  // A name that no configuration has shows nothing.
  if (config == nullptr) return CVLog::LogWarning(LogType::Helpshift, "No conversation config {0}", *configName);
  // config points at the provider's own object, so the metadata stays in it after this call. It is
  // gathered anew for each opening, so that support sees the player's present values.
  if (_metadataProvider) {
    Json metadata = Json::Object();
    for (const auto& [key, value] : _metadataProvider->GetMetadata()) metadata.Set(key, value);
    config->Set(std::string(HelpshiftParameters::CustomMetadata), metadata);
  }
  if (_support != nullptr) _support->ShowConversation(*config);
}

// Unlike ShowConversation, the question methods do not try to install: before the install they do
// nothing.
void HelpshiftService::ShowFAQs(std::optional<std::string> faqConfigName) {
  if (_support != nullptr) _support->ShowFAQs(CustomConfig(faqConfigName));
}

void HelpshiftService::ShowFAQSection(std::optional<std::string> faqConfigName, const std::string& sectionId) {
  if (_support != nullptr) _support->ShowFAQSection(sectionId, CustomConfig(faqConfigName));
}

void HelpshiftService::ShowSingleFAQ(std::optional<std::string> faqConfigName, const std::string& faqId) {
  if (_support != nullptr) _support->ShowSingleFAQ(faqId, CustomConfig(faqConfigName));
}

void HelpshiftService::ClearAnonymousUserOnLogin(bool shouldClear) {
  if (_support != nullptr) _support->ClearAnonymousUserOnLogin(shouldClear);
}

// The token is the Base64 text of an HMAC-SHA256 over the id, keyed with the secret key. The email
// is not passed on, so the record has none. Before the install this returns without the change
// signal.
void HelpshiftService::Login(std::int64_t userId, std::optional<std::string> userName,
                             std::optional<std::string> /*email*/, bool shouldClearAnonymousUser) {
  if (_support == nullptr) return;
  const Json& conversation = _configProvider->GetConversationConfig();
  // Read for the log line only; a missing entry is logged as False.
  const Json* fullPrivacy = conversation.Find(HelpshiftParameters::FullPrivacy);
  CVLog::Log(LogType::Helpshift, "Full privacy enabled: {0}",
             fullPrivacy != nullptr && fullPrivacy->AsBool() ? "True" : "False");
  // The signed text must match the id in the record byte for byte, so both use this string: player
  // 1024 is signed and sent as "1024".
  const std::string id = std::to_string(userId);
  const std::string key = _settings ? _settings->SecretKey() : "";
  const std::string token = Crypto::ToBase64(Crypto::HmacSha256(AsBytes(key), AsBytes(id)));
  const HelpshiftUserData user(id, std::move(userName), std::nullopt, token);
  // Neither the key nor the token, nor the record that holds it, is ever logged.
  CVLog::Log(LogType::Helpshift, "Login user {0}, clear anonymous user: {1}", id, shouldClearAnonymousUser);
  // Given before the login because it governs what that login does with the anonymous user.
  _support->ClearAnonymousUserOnLogin(shouldClearAnonymousUser);
  _support->Login(user.Map());
  _signalSender->Send(HelpshiftChangeUserSignal());
}

// The change signal goes out even when there is no SDK to log out of, whereas Login sends it only
// after a real login call.
void HelpshiftService::Logout() {
  if (_support != nullptr) _support->Logout();
  _signalSender->Send(HelpshiftChangeUserSignal());
}

void HelpshiftService::LeaveBreadCrumb(const std::string& breadCrumb) {
  if (_support != nullptr) _support->LeaveBreadcrumb(breadCrumb);
}

void HelpshiftService::ClearBreadCrumbs() {
  if (_support != nullptr) _support->ClearBreadcrumbs();
}

void HelpshiftService::SetLanguage(const std::string& locale) {
  if (_support != nullptr) _support->SetSDKLanguage(locale);
}

// Reads the stored token and not the signal's, so the call from Install works without a signal.
void HelpshiftService::RegisterPushToken() {
  const std::string token = Preferences::GetString(Firebase::FirebaseCloudMessaging::FirebaseTokenKey);
  // Logs are uploaded, so the token itself stays out of them.
  CVLog::Log(LogType::Helpshift, "Register Firebase push token: {0}", token.empty() ? "" : "***");
  // The flag is set only when a token is really handed over, so a call that comes too early leaves
  // the next one free to try.
  if (_pushTokenRegistered || token.empty() || _support == nullptr) return;
  _pushTokenRegistered = true;
  _support->RegisterPushToken(token);
}

}  // namespace CV::Framework::Helpshift

namespace CV::Framework::Helpshift::Installer {

void HelpshiftInstaller::InstallBindings(Container& container) {
  // If the asset does not load, no settings are bound. The service takes them as optional and
  // reports their absence in Install.
  if (const auto data =
          LoadConfigAsset<HelpshiftInitializationSettingsData>(HelpshiftInitializationSettings::AssetAddress)) {
    container.BindInstance(std::make_shared<HelpshiftInitializationSettings>(*data))
        .Only<IHelpshiftInitializationSettings>();
  }
  // The observers start before the service, so they are in place before it can install and send
  // its signals.
  container.Bind<HelpshiftConversationStatusObserver>().NonLazy().ExecutionOrder(1);
  container.Bind<HelpshiftUnreadMessagesObserver>().NonLazy().ExecutionOrder(2);
  container.Bind<HelpshiftService>().NonLazy().ExecutionOrder(3);
  container.Bind<HelpshiftServiceModel>().NonLazy();
}

}  // namespace CV::Framework::Helpshift::Installer

namespace Plumtide::Services::Helpshift {

using namespace CV::Framework::Helpshift;

void HelpshiftTracker::Initialize() {
  _loginModel->State().Subscribe(_watching, [this](LoginState state) { OnLoginState(state); });
}

// Only these two states act; the rest pass by. The profile is read at this moment, so it must hold
// the player's values before the state becomes SignedInGameServerIdle. The false keeps the
// anonymous user from being cleared.
void HelpshiftTracker::OnLoginState(LoginState state) {
  if (state == LoginState::SignOutGameServer) return _service->Logout();
  if (state != LoginState::SignedInGameServerIdle) return;
  _service->Login(*_profileModel->UserId(), *_profileModel->UserName(), *_profileModel->Email(), false);
}

// Supplies what HelpshiftService injects but HelpshiftInstaller does not bind: the providers, the
// main switch and the desk itself.
void PTDHelpshiftInstaller::InstallBindings(Container& container) {
  container.Bind<PTDHelpshiftConfigProvider>().NonLazy();
  container.Bind<PTDHelpshiftMetadataProvider>().NonLazy();
  container.Bind<HelpshiftMainConfig>();
  container.Bind<HelpshiftSdkConfig>();
  container.Bind<HelpshiftConversationConfig>();
  container.Bind<HelpDeskScreens>();
  // Made when the service first asks, once the web API's address is known: the local server plays the help desk's.
  container.BindFactory<Platform::LocalHelpDesk>([](Container& services) {
    auto desk = services.Create<Platform::LocalHelpDesk>();
    desk->ServerUrl = services.Resolve<CV::Framework::Login::Login2::IConnectionConfig>()->WebApiEndpoint();
    // A function and not a value, so the language is looked up at each call and follows a change
    // of culture. It is empty while there is no culture.
    desk->Language = [] {
      const auto& culture = CV::Framework::Localization::Core::LocalizationManager::Instance()->CurrentCulture();
      return culture ? culture->TwoLetterISOLanguageName() : std::string();
    };
    return desk;
  });
  HelpshiftInstaller::InstallBindings(container);
  container.Bind<HelpshiftTracker>().NonLazy();
}

void RegisterHelpDeskViews() {
  ViewTypes::Register<HelpDeskLineView, HelpDeskConversationView, HelpDeskFaqView, HelpDeskFaqEntryView>();
}

}  // namespace Plumtide::Services::Helpshift
