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
#include "net/handlers/HandlerInstaller.h"
#include "net/handlers/MessageHandler.h"
#include "platform/device/SystemInfo.h"
#include "platform/host/Screen.h"
#include "platform/text/Strings.h"
#include "protocol/client/IGameProtocolVersionProvider.h"
#include "protocol/common/LoginCommands.h"
#include "protocol/common/SessionCommands.h"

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

using QueryLoginSyncHandler = EmptySyncHandler<QueryLoginSync, S_QUERY_LOGIN>;
using EndParamsSyncHandler = EmptySyncHandler<EndParamsSync, S_END_PARAMS>;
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

class LoginOkSyncHandler final : public PlatformSyncHandler<LoginOkSync, SLoginOK, S_LOGIN_OK> {
  void Handle(const SLoginOK& message) override {
    Send({.UserId = message.uid,
          .GameId = message.gameId,
          .Name = OrEmpty(message.name),
          .ThemeId = message.themeID,
          .Lang = OrEmpty(message.lang),
          .PlayRoom = message.playRoom,
          .Vip = message.vip,
          .Admin = message.admin,
          .Employee = message.employee,
          .SVip = message.svip,
          .Icon = OrEmpty(message.icon),
          .Guest = message.guest,
          .UserNestedBuckets = message.userNestedBuckets,
          .ServerTime = FromUnixMilliseconds(message.currentServerTimeMillis)});
  }
};

class LoginFailedSyncHandler final : public PlatformSyncHandler<LoginFailedSync, SLoginFailed, S_LOGIN_FAILED> {
  void Handle(const SLoginFailed& message) override {
    Send({.BanId = message.banId,
          .BanReason = OrEmpty(message.banReason),
          .Duration = message.duration,
          .GameId = message.gameId,
          .Port = message.port,
          .Reason = LoginFailedReason(message.reason),
          .Server = OrEmpty(message.server),
          .StartDate = message.startDate});
  }
};

class LoadedSyncHandler final : public PlatformSyncHandler<LoadedSync, Msg::Bool, S_LOADED> {
  void Handle(const Msg::Bool& message) override { Send({.RestoreGame = message.value}); }
};

class SwitchServerSyncHandler final : public PlatformSyncHandler<SwitchServerSync, SSwitchServer, S_SWITCH_SERVER> {
  void Handle(const SSwitchServer& message) override {
    Send({.Address = OrEmpty(message.address), .Port = message.port, .SettingsJson = OrEmpty(message.settingsJson)});
  }
};

class LogoutSyncHandler final : public PlatformSyncHandler<LogoutSync, Msg, S_LOGOUT> {
  void Handle(const Msg&) override {
    Send(LogoutSync());
    _signalSender->SendEmpty<LoggedOutSignal>();
  }

  Inject<ISignalSender> _signalSender;
};

class SsoLoginResultHandler final
    : public PlatformSyncHandler<Users::SsoLoginResultSync, SSSOLoginResult, S_SSO_LOGIN_RESULT> {
  void Handle(const SSSOLoginResult&) override { Send(Users::SsoLoginResultSync()); }
};

}  // namespace

void InstallLoginHandlers(Container& container) {
  BindHandlers<QueryLoginSyncHandler, QueryParamsPlatformNotifyHandler, EndParamsSyncHandler,
               LoginPlatformNotifyHandler, LoginOkSyncHandler, LoginFailedSyncHandler, LoadedPlatformNotifyHandler,
               LoadedSyncHandler, SwitchServerSyncHandler, LogoutNotifyHandler, LogoutSyncHandler,
               SsoLoginResultHandler>(container);
}

}  // namespace CV::Framework::Login
