#pragma once

#include <string>

#include <gmock/gmock.h>

#include "framework/core/persistence/PersistenceDataService.h"
#include "net/rest/HttpClientInstaller.h"
#include "net/rest/WebAuthInfo.h"
#include "platform/tasks/Task.h"
#include "support/Buses.h"
#include "support/DataFolder.h"
#include "support/Frames.h"
#include "support/LogWatch.h"
#include "support/network/FakeWebServer.h"
#include "support/stage/Headless.h"

namespace Testing {

using namespace CV::Framework::HttpClient;
using namespace CV::Framework::HttpClient::Rest;

/// The real web client in front of a FakeWebServer that hands out the token "fresh", with no window open. A fixture
/// derives from this, binds its proxies, and starts the container.
class WebApiTest : public testing::Test, protected Buses {
 protected:
  static constexpr int GameId = 45;

  WebApiTest() {
    CV::Framework::Core::PersistenceData::DefaultPersistenceDataInstaller::InstallBindings(*Services);
    InstallWebClient(*Services, GameId, web.Url("/"));
    web.On("/accesstokens", {{.Body = R"({"accessToken":"fresh","expireIn":3600})"}});
  }

  WebAuthInfo& Auth() { return *Services->Resolve<WebAuthInfo>(); }

  /// Steps until the task is done, and gives its result.
  template <class T>
  T Await(const Task<T>& task) {
    EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }, awaitLimit));
    return task.Result();
  }

  /// Sends the request as a signal, and gives the response that the proxies signal for it.
  template <class Response, class Request>
  Response Ask(const Request& request) {
    const auto& responses = Record<Response>();
    Signals->Send(request);
    EXPECT_TRUE(StepUntil([&] { return !responses.empty(); }));
    return responses.at(0);
  }

  /// The same, with `body` as the web server's answer at `path`.
  template <class Response, class Request>
  Response Ask(const Request& request, const std::string& path, std::string body) {
    web.On(path, {{.Body = std::move(body)}});
    return Ask<Response>(request);
  }

  DataFolder data;
  Headless headless;
  FakeWebServer web;
  /// How long `Await` lets a task take.
  Seconds awaitLimit = 30s;
  /// Owns the callbacks of a test.
  Scope owner;
};

}  // namespace Testing
