#pragma once

#include "framework/core/persistence/PersistenceDataService.h"
#include "net/rest/HttpClientInstaller.h"
#include "net/rest/WebAuthInfo.h"
#include "support/Buses.h"
#include "support/network/FakeWebServer.h"
#include "support/stage/StageTest.h"

namespace Testing {

using namespace CV::Framework::HttpClient;

/// The real web client in front of a FakeWebServer that hands out the token "fresh". A fixture derives from this,
/// binds its proxies, and starts the container.
class WebApiTest : public StageTest, protected Buses {
 protected:
  static constexpr int GameId = 45;

  WebApiTest() {
    InstallPersistenceData(*Services);
    InstallWebClient(*Services, GameId, web.Url("/"));
    web.On("/accesstokens", {{.Body = R"({"accessToken":"fresh","expireIn":3600})"}});
  }

  WebAuthInfo& Auth() { return *Services->Resolve<WebAuthInfo>(); }

  FakeWebServer web;
};

}  // namespace Testing
