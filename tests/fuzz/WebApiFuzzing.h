#pragma once

// What the fuzzers that play the web API share: a stage without a display, a client of the web API signed in as
// one player, and a transport's answer as the client reads it.

#include <filesystem>
#include <optional>

#include "framework/core/messages/MessageManager.h"
#include "framework/core/persistence/PersistenceDataService.h"
#include "framework/core/signals/SignalManager.h"
#include "net/rest/AccessTokenHelperProxy.h"
#include "net/rest/AccessTokenService.h"
#include "net/rest/IHttpClient.h"
#include "net/rest/RestConfig.h"
#include "net/rest/WebAuthInfo.h"
#include "platform/container/Container.h"
#include "platform/host/Application.h"
#include "platform/host/Stage.h"
#include "platform/storage/Paths.h"

namespace Fuzzing {

using namespace CV;
using namespace CV::Framework;
using namespace CV::Framework::Core;
using namespace CV::Framework::HttpClient;

/// The headers of a call tell the size of the screen, which a stage without a display gives.
struct Window {
  Window() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    Application::Initialize();
  }

  std::optional<Stage> stage;
};

/// The sign-in is saved after each reply that grants it, and memory takes that faster than a disk.
inline Path MemoryFolder() {
  return std::filesystem::exists("/dev/shm") ? Path("/dev/shm") : std::filesystem::temp_directory_path();
}

/// What every call of the web API goes through, up to the transport, which the fuzzer binds.
inline void BindWebApi(Container& services) {
  SignalInstaller::InstallBindings(services);
  MessageInstaller::InstallBindings(services);
  PersistenceData::DefaultPersistenceDataInstaller::InstallBindings(services);
  services.Bind<Rest::RestConfig>(Uri("http://127.0.0.1:9/"));
  services.Bind<Rest::Services::AccessTokenService>().NonLazy();
  services.Bind<Rest::AccessTokenHelperProxy>().NonLazy();
  services.Bind<Serialization::JsonSerializer>();
  services.Bind<WebAuthInfo>(45).NonLazy();
}

/// Once the services have started: the calls that need a player go as player 7.
inline void SignIn(Container& services) { services.Resolve<WebAuthInfo>()->SetAuthData(7, "sealed"); }

/// As the transport hands an answer to the client, body and all.
inline void Give(const HttpResponse& answer, const ResponseHandlers& handlers) {
  if (answer.Succeeded()) {
    handlers.Success(SuccessfulResponse(answer, Response::Body::Kept));
  } else {
    handlers.Error(ErrorResponse(answer, Response::Body::Kept));
  }
}

}  // namespace Fuzzing
