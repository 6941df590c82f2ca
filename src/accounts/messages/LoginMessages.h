#pragma once

// Signing in to the game server: what the server says, then what the client says, each in the order in which it
// happens.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "accounts/login/LoginFailedReason.h"
#include "framework/core/messages/Message.h"
#include "platform/core/Time.h"

namespace CV::Framework::Login::PlatformClient::Messages::Sync {

/// The server's first word on a new socket.
struct QueryLoginSync : EmptyMessageSync {
  DESCRIBE_BASES(QueryLoginSync, EmptyMessageSync)
};

struct EndParamsSync : EmptyMessageSync {
  DESCRIBE_BASES(EndParamsSync, EmptyMessageSync)
};

struct LoginOkSync : MessageSync {
  DESCRIBE(LoginOkSync, (MessageSync),
           (UserId, GameId, Name, ThemeId, Lang, PlayRoom, Vip, Admin, Employee, SVip, Icon, Guest, UserNestedBuckets,
            ServerTime))
  std::int32_t UserId = 0;
  std::int32_t GameId = 0;
  std::string Name;
  std::int32_t ThemeId = 0;
  std::string Lang;
  bool PlayRoom = false;
  bool Vip = false;
  bool Admin = false;
  bool Employee = false;
  bool SVip = false;
  std::string Icon;
  bool Guest = false;
  std::optional<std::vector<std::int64_t>> UserNestedBuckets;
  UtcTime ServerTime;
};

struct LoginFailedSync : MessageSync {
  DESCRIBE(LoginFailedSync, (MessageSync), (BanId, BanReason, Duration, GameId, Port, Reason, Server, StartDate))
  std::int64_t BanId = 0;
  std::string BanReason;
  std::int64_t Duration = 0;
  std::int32_t GameId = 0;
  std::int32_t Port = 0;
  LoginFailedReason Reason{Domain::WebLoginFailedReason::None};
  std::string Server;
  std::int64_t StartDate = 0;
};

/// The server has sent all that the client needs to start.
struct LoadedSync : EmptyMessageSync {
  DESCRIBE(LoadedSync, (EmptyMessageSync), (RestoreGame))
  bool RestoreGame = false;
};

struct SwitchServerSync : MessageSync {
  DESCRIBE(SwitchServerSync, (MessageSync), (Address, Port, SettingsJson))
  std::string Address;
  std::int32_t Port = 0;
  std::string SettingsJson;
};

struct LogoutSync : EmptyMessageSync {
  DESCRIBE_BASES(LogoutSync, EmptyMessageSync)
};

}  // namespace CV::Framework::Login::PlatformClient::Messages::Sync

namespace CV::Framework::Login::PlatformClient::Messages::Notify {

struct QueryParamsNotify : MessageNotify {
  DESCRIBE(QueryParamsNotify, (MessageNotify), (Language, Platform))
  std::optional<std::string> Language;
  std::string Platform;
};

struct LoginNotify : MessageNotify {
  DESCRIBE(LoginNotify, (MessageNotify),
           (User, Password, GameId, ClientVersion, InGameComPublishInfo, LoginInitiator, RoomSwitch))
  std::string User;
  std::string Password;
  std::int32_t GameId = -1;
  std::string ClientVersion;
  std::string InGameComPublishInfo;
  std::string LoginInitiator;
  bool RoomSwitch = false;
};

struct LoadedNotify : EmptyMessageNotify {
  DESCRIBE_BASES(LoadedNotify, EmptyMessageNotify)
};

/// Its members are only logged.
struct LogoutNotify : EmptyMessageNotify {
  DESCRIBE(LogoutNotify, (EmptyMessageNotify), (GameId, ClientVersion))
  std::int32_t GameId = -1;
  std::string ClientVersion;
};

}  // namespace CV::Framework::Login::PlatformClient::Messages::Notify
