#include "accounts/messages/LoginHandlers.h"

#include <algorithm>

#include "accounts/login/LoginConfigs.h"
#include "accounts/login/LoginModel.h"
#include "accounts/messages/LoginMessages.h"
#include "accounts/users/SsoInfoService.h"
#include "framework/core/application/AdvertisingIdProvider.h"
#include "framework/core/application/CvAppInfo.h"
#include "framework/core/application/SessionInfo.h"
#include "framework/core/shared/LoginSignals.h"
#include "framework/core/signals/SignalBus.h"
#include "net/handlers/CopyHandler.h"
#include "net/handlers/HandlerInstaller.h"
#include "net/handlers/MessageHandler.h"
#include "platform/device/SystemInfo.h"
#include "platform/host/Screen.h"
#include "platform/text/Strings.h"
#include "protocol/client/IGameProtocolVersionProvider.h"
#include "protocol/common/LoginCommands.h"
#include "protocol/common/SessionCommands.h"

namespace CvAppInfo = CV::Framework::Core::ApplicationInfo::CvAppInfo;
using CV::Framework::Core::ApplicationInfo::AdvertisingIdInfo;
using CV::Framework::Core::ApplicationInfo::AdvertisingIdProvider;
using CV::Framework::Core::ApplicationInfo::ISessionInfo;
using CV::Framework::Login::Login2::LoginModel;
using namespace CV::Framework::Login::PlatformClient::Messages::Notify;
using namespace CV::Framework::Login::PlatformClient::Messages::Sync;
using CV::Framework::Login2::InGameComConfig;
using CV::Framework::PlatformNetClient::Handlers::Copy;
using CV::Framework::PlatformNetClient::Handlers::CopySyncHandler;
using CV::Framework::PlatformNetClient::Handlers::EmptyNotifyHandler;
using CV::Framework::PlatformNetClient::Handlers::EmptySyncHandler;
using CV::Framework::PlatformNetClient::Handlers::PlatformNotifyHandler;
using CV::Framework::PlatformNetClient::Handlers::PlatformSyncHandler;
using CV::Framework::PlatformNetClient::Mappers::HandlerInstaller;

namespace CV::Framework::Login {
namespace {

using namespace Nio;
using namespace Nio::Protocol;

constexpr std::string_view ClientTechnology = "qt";

/// The clock counts in finer units, so it cannot hold every number that the wire can.
UtcTime FromUnixMilliseconds(std::int64_t milliseconds) {
  constexpr auto limit = std::chrono::duration_cast<std::chrono::milliseconds>(UtcTime::duration::max()).count() / 2;
  return UtcTime(std::chrono::milliseconds(std::clamp<std::int64_t>(milliseconds, 0, limit)));
}

std::string AdvertisementIdOf(const AdvertisingIdInfo& info) {
  if (!info.SupportedByPlatform) return "Can't get id! Unsupported platform!";
  if (info.Retrieved()) return *info.AdvertisingId;
  return fmt::format("Can't get id! (Id : {0} TrackingEnabled : {1} Error : {2})", info.AdvertisingId.value_or(""),
                     info.TrackingEnabled ? "True" : "False", info.ErrorMessage);
}

void DescribeDevice(CLogin& login) {
  login.javaVersion = SystemInfo::EngineVersion();
  login.osName = SystemInfo::OperatingSystem();
  login.osVersion = "unknown";
  login.browser = "unknown";
  login.screenSize = fmt::format("{:.0f}x{:.0f}", Screen::Size().X, Screen::Size().Y);
  login.clientDeviceType = static_cast<std::int32_t>(CvAppInfo::DeviceSystem());
}

}  // namespace
}  // namespace CV::Framework::Login

namespace CV::Framework::Login::PlatformClient::Handlers::Notify {
namespace {

using namespace Nio;
using namespace Nio::Protocol;

using LoadedPlatformNotifyHandler = EmptyNotifyHandler<LoadedNotify, C_LOADED>;
using LogoutNotifyHandler = EmptyNotifyHandler<LogoutNotify, C_LOGOUT>;

class QueryParamsPlatformNotifyHandler final
    : public PlatformNotifyHandler<QueryParamsNotify, CQueryParams, C_QUERY_PARAMS> {
  void Handle(const QueryParamsNotify& notify) override {
    const auto query = GetMessage();
    query->platform = notify.Platform;
    query->language = notify.Language;
    query->format = 1;
    Send(query);
  }
};

class LoginPlatformNotifyHandler final : public PlatformNotifyHandler<LoginNotify, CLogin, C_LOGIN> {
  void Handle(const LoginNotify& notify) override { SendLogin(notify); }

  Task<> SendLogin(LoginNotify notify) {
    const auto login = GetMessage();
    login->force = true;
    login->user = notify.User;
    login->password = notify.Password;
    login->clientVersion = notify.ClientVersion;
    if (_protocolVersionProvider) login->protocolVersionGame = _protocolVersionProvider->Version();
    login->ingamecomParam = GetIngamecomParam();
    login->ingamecomPublishInfo = notify.InGameComPublishInfo;
    login->gameId = notify.GameId;
    login->awsmaSessionId = _sessionInfo->SessionId();
    login->advertisementId = AdvertisementIdOf(co_await _advertisingIdProvider->Request());
    DescribeDevice(*login);
    if (_loginModel->FastReconnecting) {
      login->loginInitiator = notify.LoginInitiator;
      login->roomSwitch = notify.RoomSwitch;
    }
    Send(login);
  }

  std::string GetIngamecomParam() const {
    return fmt::format("{}&clientTechnology={}&deviceType={}&device={}&clientSubTech={}",
                       _inGameComConfig ? _inGameComConfig->InGameComParam : "", ClientTechnology,
                       ToLower(EnumName(CvAppInfo::DeviceType())), ToLower(EnumName(CvAppInfo::DeviceSystem())),
                       ToLower(EnumName(CvAppInfo::ClientTechnology())));
  }

  InjectOptional<IGameProtocolVersionProvider> _protocolVersionProvider;
  InjectOptional<InGameComConfig> _inGameComConfig;
  Inject<ISessionInfo> _sessionInfo;
  Inject<AdvertisingIdProvider> _advertisingIdProvider;
  Inject<LoginModel> _loginModel;
};

}  // namespace
}  // namespace CV::Framework::Login::PlatformClient::Handlers::Notify

namespace CV::Framework::Login::PlatformClient::Handlers::Sync {
namespace {

using namespace Nio;
using namespace Nio::Protocol;

using QueryLoginSyncHandler = EmptySyncHandler<QueryLoginSync, S_QUERY_LOGIN>;
using EndParamsSyncHandler = EmptySyncHandler<EndParamsSync, S_END_PARAMS>;

using LoginOkSyncHandler =
    CopySyncHandler<LoginOkSync, SLoginOK, S_LOGIN_OK, Copy<&SLoginOK::uid, &LoginOkSync::UserId>,
                    Copy<&SLoginOK::gameId, &LoginOkSync::GameId>, Copy<&SLoginOK::name, &LoginOkSync::Name>,
                    Copy<&SLoginOK::themeID, &LoginOkSync::ThemeId>, Copy<&SLoginOK::lang, &LoginOkSync::Lang>,
                    Copy<&SLoginOK::playRoom, &LoginOkSync::PlayRoom>, Copy<&SLoginOK::vip, &LoginOkSync::Vip>,
                    Copy<&SLoginOK::admin, &LoginOkSync::Admin>, Copy<&SLoginOK::employee, &LoginOkSync::Employee>,
                    Copy<&SLoginOK::svip, &LoginOkSync::SVip>, Copy<&SLoginOK::icon, &LoginOkSync::Icon>,
                    Copy<&SLoginOK::guest, &LoginOkSync::Guest>,
                    Copy<&SLoginOK::userNestedBuckets, &LoginOkSync::UserNestedBuckets>,
                    Copy<&SLoginOK::currentServerTimeMillis, &LoginOkSync::ServerTime, FromUnixMilliseconds>>;

using LoginFailedSyncHandler = CopySyncHandler<
    LoginFailedSync, SLoginFailed, S_LOGIN_FAILED, Copy<&SLoginFailed::banId, &LoginFailedSync::BanId>,
    Copy<&SLoginFailed::banReason, &LoginFailedSync::BanReason>,
    Copy<&SLoginFailed::duration, &LoginFailedSync::Duration>, Copy<&SLoginFailed::gameId, &LoginFailedSync::GameId>,
    Copy<&SLoginFailed::port, &LoginFailedSync::Port>, Copy<&SLoginFailed::reason, &LoginFailedSync::Reason>,
    Copy<&SLoginFailed::server, &LoginFailedSync::Server>, Copy<&SLoginFailed::startDate, &LoginFailedSync::StartDate>>;

using LoadedSyncHandler =
    CopySyncHandler<LoadedSync, Msg::Bool, S_LOADED, Copy<&Msg::Bool::value, &LoadedSync::RestoreGame>>;

using SwitchServerSyncHandler = CopySyncHandler<SwitchServerSync, SSwitchServer, S_SWITCH_SERVER,
                                                Copy<&SSwitchServer::address, &SwitchServerSync::Address>,
                                                Copy<&SSwitchServer::port, &SwitchServerSync::Port>,
                                                Copy<&SSwitchServer::settingsJson, &SwitchServerSync::SettingsJson>>;

class LogoutSyncHandler final : public PlatformSyncHandler<LogoutSync, Msg, S_LOGOUT> {
  void Handle(const Msg&) override {
    Send(LogoutSync());
    _signalSender->SendEmpty<LoggedOutSignal>();
  }

  Inject<ISignalSender> _signalSender;
};

}  // namespace
}  // namespace CV::Framework::Login::PlatformClient::Handlers::Sync

namespace CV::Framework::Users::Network::Handlers {
namespace {

using SsoLoginResultHandler =
    CopySyncHandler<Messages::SsoLoginResultSync, Nio::SSSOLoginResult, Nio::Protocol::S_SSO_LOGIN_RESULT>;

}  // namespace
}  // namespace CV::Framework::Users::Network::Handlers

namespace CV::Framework::Login {

void BindLoginHandlers(Container& container) {
  namespace Sync = PlatformClient::Handlers::Sync;
  namespace Notify = PlatformClient::Handlers::Notify;
  HandlerInstaller::InstallBindings<
      Sync::QueryLoginSyncHandler, Notify::QueryParamsPlatformNotifyHandler, Sync::EndParamsSyncHandler,
      Notify::LoginPlatformNotifyHandler, Sync::LoginOkSyncHandler, Sync::LoginFailedSyncHandler,
      Notify::LoadedPlatformNotifyHandler, Sync::LoadedSyncHandler, Sync::SwitchServerSyncHandler,
      Notify::LogoutNotifyHandler, Sync::LogoutSyncHandler, Users::Network::Handlers::SsoLoginResultHandler>(container);
}

}  // namespace CV::Framework::Login
