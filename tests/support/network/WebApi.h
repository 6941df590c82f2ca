#pragma once

#include <gmock/gmock.h>

#include "framework/core/persistence/PersistenceDataService.h"
#include "net/rest/HttpClientInstaller.h"
#include "net/rest/WebAuthInfo.h"
#include "support/Buses.h"
#include "support/DataFolder.h"
#include "support/Frames.h"
#include "support/LogWatch.h"
#include "support/network/FakeWebServer.h"
#include "support/stage/Headless.h"

namespace Testing {

using namespace CV::Framework::HttpClient;

/// The real web client in front of a FakeWebServer that hands out the token "fresh", with no window open. A fixture
/// derives from this, binds its proxies, and starts the container.
class WebApiTest : public testing::Test, protected Buses {
 protected:
  static constexpr int GameId = 45;

  WebApiTest() {
    InstallPersistenceData(*Services);
    InstallWebClient(*Services, GameId, web.Url("/"));
    web.On("/accesstokens", {{.Body = R"({"accessToken":"fresh","expireIn":3600})"}});
  }

  WebAuthInfo& Auth() { return *Services->Resolve<WebAuthInfo>(); }

  DataFolder data;
  Headless headless;
  FakeWebServer web;
  /// Owns the callbacks of a test.
  Scope owner;
};

}  // namespace Testing
