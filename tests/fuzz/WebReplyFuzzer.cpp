// Answers every call of the web API with one reply, whose status the input's first byte chooses and whose body is the
// rest, and has each client of the web API that the accounts use read it. Whatever a reply holds, reading it must
// neither crash nor throw.

#include <cstdlib>

#include "WebApiFuzzing.h"
#include "accounts/users/UsersProxy.h"
#include "accounts/users/UsersSignals.h"
#include "accounts/web/LoginProxy.h"
#include "accounts/web/LoginWebSignals.h"
#include "accounts/web/PlatformConfigProxy.h"
#include "framework/core/signals/SignalManager.h"
#include "net/rest/IHttpClient.h"
#include "platform/container/Container.h"
#include "platform/core/EngineLog.h"
#include "platform/core/FrameLoop.h"
#include "platform/host/Stage.h"
#include "platform/storage/Paths.h"

namespace {

using namespace CV;
using namespace CV::Framework;
using namespace CV::Framework::Core;
using namespace CV::Framework::HttpClient;
using namespace CV::Framework::HttpClient::Rest;

constexpr std::array Statuses{200, 204, 400, 401, 403, 404, 409, 429, 500, 503};

struct Reply final : Object, IHttpClient {
  DESCRIBE_BASES(Reply, IHttpClient)

  void Send(HttpRequest, const HttpHeaders&, ResponseHandlers handlers) override { Fuzzing::Give(Answer, handlers); }

  HttpResponse Answer;
};

struct Client : Fuzzing::Window {
  Client() {
    stage.emplace(StageOptions{.DrawsFrames = false});
    EngineLog::SetConsoleEnabled(std::getenv("PLUMTIDE_FUZZ_LOG") != nullptr);
    Platform::Paths::SetData(Fuzzing::MemoryFolder() / "plumtide-web-reply-fuzzer");
    Fuzzing::BindWebApi(*Services);
    Services->BindInstance(Answer);
    Services->Bind<Login::PlatformConfigProxy>();
    Services->Bind<Login::Rest::LoginProxy>().NonLazy();
    Services->Bind<Users::Rest::UsersProxy>().NonLazy();
    Services->Start();
    Fuzzing::SignIn(*Services);
    Signals = Services->Resolve<SignalManager>();
  }

  void Read(int status, std::string_view body) {
    Answer->Answer = {.StatusCode = status, .Body = Bytes(body.begin(), body.end())};
    Signals->Send(Login::Rest::Requests::CreateGuestRequest{});
    Signals->Send(Login::Rest::Requests::RegisterGuestUserRequest{});
    Signals->Send(Login::Rest::Requests::CreateCvUserRequest{});
    Signals->Send(Login::Rest::Requests::LoginCVUserRequest{.Login = "Pearl", .Password = "seashell"});
    Signals->Send(Login::Rest::Requests::PasswordResetRequest{.Username = "Pearl"});
    Signals->Send(Login::Rest::Requests::UsernameRecoveryRequest{});
    Signals->Send(Users::Rest::Requests::UserRenameInfoRequest{});
    Signals->Send(Users::Rest::Requests::UserInfoRequest{.UserId = 7});
    Signals->Send(Users::Rest::Requests::UserInfoModifyRequest{});
    Signals->Send(Users::Rest::Requests::UserRemoveSsoRequest{});
    Signals->Send(Users::Rest::Requests::SsoConnectionsRequest{});
    Services->Resolve<Login::PlatformConfigProxy>()->RequestConfig();
    for (int frame = 0; frame < 2; ++frame) FrameLoop::Step(16ms);
  }

  std::shared_ptr<Container> Services = Make<Container>();
  std::shared_ptr<Reply> Answer = Make<Reply>();
  std::shared_ptr<SignalManager> Signals;
};

}  // namespace

// The stage lives until the process ends, and what the QML engine holds then, it holds where no scan finds it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libQt6Qml\nleak:libQt6Core\nleak:libfontconfig\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static auto* const client = new Client;
  if (size == 0) return 0;
  client->Read(Statuses.at(data[0] % Statuses.size()), {reinterpret_cast<const char*>(data) + 1, size - 1});
  return 0;
}
