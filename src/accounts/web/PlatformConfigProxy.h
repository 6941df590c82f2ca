#pragma once

#include "accounts/login/GameConfig.h"
#include "net/rest/RestProxy.h"

namespace CV::Framework::Login {

class PlatformConfigProxy final : public HttpClient::Rest::RestProxy {
 public:
  DESCRIBE_BASES(PlatformConfigProxy, RestProxy)

  /// Gives either a config or an error. The context headers say which game is meant.
  HttpClient::Rest::RestCall<Login2::GameConfig> RequestConfig(std::optional<std::string> language = {});

 private:
  std::string RootRoute() const override { return ""; }
};

}  // namespace CV::Framework::Login
