#include "accounts/facebook/FacebookProxy.h"

#include "framework/core/logging/CVLog.h"
#include "platform/json/ConfigAsset.h"

using CV::Framework::Facebook::Domain::FacebookLoginResult;
using CV::Framework::Facebook::Signals::FbInitializedSignal;

namespace CV::Framework::Facebook {

enum class LogType { Facebook };
DESCRIBE_ENUM(LogType, Facebook)

namespace {

constexpr std::string_view PermissionsAddress = "Configs/CV Facebook/FacebookInitialPermissionsConfig";
constexpr const char* NotInitialized = "Is not initialized!";

struct FacebookInitialPermissionsConfig {
  DESCRIBE(FacebookInitialPermissionsConfig, (), (Permissions))
  static constexpr JsonName JsonNames[]{{"Permissions", "_permissions"}};
  std::vector<std::string> Permissions;
};

}  // namespace

Task<bool> FacebookProxy::Initialize() {
  CVLog::Log(LogType::Facebook, "InitializeSDK");
  if (IsInitialized()) co_return true;
  try {
    co_await _service->Init();
  } catch (const std::exception& error) {
    CVLog::LogError(LogType::Facebook, "FB init exception: {0}", error.what());
    co_return false;
  }
  _signalSender->SendEmpty<FbInitializedSignal>();
  co_return true;
}

Task<FacebookLoginResult> FacebookProxy::Authorize(bool debug) {
  if (!IsInitialized() && !co_await Initialize()) co_return {.Error = NotInitialized};
  co_return co_await AuthorizeImpl(debug);
}

Task<FacebookLoginResult> FacebookProxy::AuthorizeImpl(bool debug) {
  if (const auto token = _service->CurrentAccessToken()) {
    if (debug) {
      CVLog::LogWarning(LogType::Facebook, "[Authorize] Already authorized");
    } else {
      CVLog::Log(LogType::Facebook, "Already authorized");
    }
    co_return ResultOf(*token);
  }

  CVLog::Log(LogType::Facebook, "Unauthorized! Trying to authorize");
  const FacebookLoginResult result = co_await LoginWithReadPermissions(_initialPermissions);
  if (debug && Authorized()) {
    CVLog::Log(LogType::Facebook, "[loginWithReadPermissions] Login success");
  } else if (debug) {
    CVLog::LogError(LogType::Facebook, "[loginWithReadPermissions] Login error : {0}", result.Error);
  }
  co_return result;
}

Task<FacebookLoginResult> FacebookProxy::LoginWithReadPermissions(std::vector<std::string> permissions) {
  if (!IsInitialized()) {
    CVLog::Log(LogType::Facebook, "loginWithReadPermissions: Is not initialized!");
    co_return {.Error = NotInitialized};
  }
  try {
    const auto answer = co_await _service->LogInWithReadPermissions(std::move(permissions));
    if (answer.Token) co_return ResultOf(*answer.Token);
    co_return {.Error = answer.Error, .Cancelled = answer.Cancelled};
  } catch (const std::exception& error) {
    CVLog::LogError(LogType::Facebook, "FB login exception: {0}", error.what());
    co_return {.Error = error.what()};
  }
}

FacebookLoginResult FacebookProxy::ResultOf(const FacebookToken& token) const {
  return {.AccessToken = FacebookAccessToken{token, _service->AppId()}};
}

void FacebookProxy::Logout() try {
  if (Authorized()) _service->LogOut();
} catch (const std::exception& error) {
  CVLog::LogError(LogType::Facebook, "FB logout exception: {0}", error.what());
}

void FacebookInstaller::InstallBindings(Container& container) {
  const auto config = FromJson<FacebookInitialPermissionsConfig>(ReadConfigAsset(PermissionsAddress).value_or(Json()));
  container.Bind<LocalFacebookService>();
  container.Bind<FacebookProxy>(config.Permissions);
}

}  // namespace CV::Framework::Facebook
