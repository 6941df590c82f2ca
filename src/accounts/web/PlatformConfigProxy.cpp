/*
 * Fetches the platform config and reduces the reply to either its games or an error, so that a
 * caller is never left with neither.
 */
#include "accounts/web/PlatformConfigProxy.h"

using CV::Framework::Login::Login2::GameConfig;

namespace CV::Framework::Login {
namespace {

using namespace HttpClient;
using namespace HttpClient::Rest;

struct PlatformConfigResponse {
  DESCRIBE(PlatformConfigResponse, (), (Success, Games))
  bool Success = false;
  std::optional<GameConfig> Games;
};

}  // namespace

RestCall<GameConfig> PlatformConfigProxy::RequestConfig(std::optional<std::string> language) {
  HttpHeaders headers;
  if (language) headers.Set("CV-Context-Device-Language", *language);
  const auto reply = co_await GetRequest<PlatformConfigResponse>("platformconfig", {}, headers);

  if (reply.Value && reply.Value->Games) co_return {.Value = reply.Value->Games};
  const ErrorInfo noGames{.Type = ErrorType::Data, .Message = "The platform config has no \"games\""};
  // The call's own error comes first; noGames is used only when the call reported none and still
  // brought no games.
  co_return {.Error = reply.Error.value_or(noGames)};
}

}  // namespace CV::Framework::Login
