#include "net/rest/HttpClientInstaller.h"

#include "net/rest/AccessTokenHelperProxy.h"
#include "net/rest/AccessTokenService.h"
#include "net/rest/EngineWebRequestHttpClient.h"
#include "net/rest/RequestRateLimitHttpClientProxy.h"
#include "net/rest/RestConfig.h"

namespace CV::Framework::HttpClient {

void InstallWebClient(Container& container, std::int32_t gameId, const Uri& host) {
  container.Bind<Rest::RestConfig>(host).Only<Rest::IRestConfig>();
  container.Bind<Rest::Services::AccessTokenService>()
      .Only<Rest::Services::IAccessTokenService, IInitializable, IDisposable>()
      .NonLazy();
  container.Bind<Rest::AccessTokenHelperProxy>()
      .Only<Rest::RestProxy, Rest::IRestProxy, IInitializable, IDisposable>()
      .NonLazy();
  container.Bind<EngineWebRequestHttpClient>().Only<IHttpClient>().OnlyInto<RequestRateLimitHttpClientProxy>();
  container.Bind<EncryptedPasswordUpdateHandler>().Only<IInitializable, IDisposable>();
  // Also under its own class: the web client's tests read its queue.
  container.Bind<RequestRateLimitHttpClientProxy>();
  container.Bind<Serialization::JsonSerializer>().Only<Serialization::ISerializer>();
  container.Bind<WebAuthInfo>(gameId).NonLazy();
}

void HttpClientInstaller::InstallServices(Container& container, std::int32_t gameId) {
  container.Bind<Rest::AccessTokenHelperProxy>().NonLazy();
  container.Bind<Rest::Services::AccessTokenService>().NonLazy();
  container.Bind<EngineWebRequestHttpClient>();
  container.Bind<Serialization::JsonSerializer>();
  container.Bind<WebAuthInfo>(gameId).NonLazy();
  container.Bind<EncryptedPasswordUpdateHandler>();
}

}  // namespace CV::Framework::HttpClient
