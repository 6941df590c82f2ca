/*
 * Logs the three link flags in one line once the look-up has an answer. If the look-up gives
 * nothing, it ends without a line, so silence does not mean that no provider is linked.
 */
#include "accounts/users/SsoInfoServiceTest.h"

#include "platform/core/EngineLog.h"

namespace CV::Framework::Users {

Task<> SsoInfoServiceTest::LogSsoInfo() {
  const auto info = co_await _ssoInfoService->GetSsoConnectionInfo();
  if (!info) co_return;
  const auto text = [](bool connected) { return connected ? "True" : "False"; };
  EngineLog::Info(fmt::format("any sso: {} fb: {} apple: {}", text(info->AnySsoConnected),
                              text(info->FacebookConnected), text(info->AppleConnected)));
}

}  // namespace CV::Framework::Users
