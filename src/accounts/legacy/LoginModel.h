#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "accounts/login/WebInfo.h"
#include "platform/core/Time.h"

namespace CV::Framework::Login::Manager {

struct LoginConfig {
  static constexpr std::string_view AssetAddress = "Framework/Configs/LoginManager/LoginManagerConfig";

  /// Throws if there is no such asset.
  static LoginConfig Load(std::string_view address);

  std::string Server;
  int Port = 0;
  /// How many seconds the game server has to answer a login.
  float Timeout = 0;
  std::string MessageClientVersion;
  int GameId = 0;
  std::string MessageInGamePublishInfo;
};

/// Who is signed in, or why nobody is.
struct LoginResult {
  std::string Error;
  std::string Username;
  std::int64_t UserId = 0;
  bool IsGuest = false;
};

struct LoginModel {
  std::optional<Login::Domain::WebInfo> WebInfo;
  std::optional<Manager::LoginResult> LoginResult;
};

/// What every sign-in tells the game server.
struct LoginStateInput {
  Seconds Timeout{};
  std::string MessageClientVersion;
  std::string MessageInGamePublishInfo;
  int GameId = 0;
};

}  // namespace CV::Framework::Login::Manager
