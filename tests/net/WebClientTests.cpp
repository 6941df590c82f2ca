/*
 * Drives a REST proxy, the token service and the rate limiter against a fake web server, and
 * checks what goes over the wire, into the log and back to the caller. The fixture starts the
 * services, signs in user 5 and gives the server a default answer. A test then scripts answers per
 * path, calls through the proxy and reads the recorded requests. Time is stepped by the tests, so
 * expiry and limit windows can be checked to the second. The last two tests need no server: they
 * check a JSON converter and the lookup of file types.
 */
#include "framework/core/application/SessionInfo.h"
#include "net/codec/TimeUtils.h"
#include "net/rest/AccessTokenProxy.h"
#include "net/rest/AccessTokenService.h"
#include "net/rest/EncryptedPasswordUpdatedSignal.h"
#include "net/rest/ErrorDocuments.h"
#include "net/rest/MimeMapping.h"
#include "net/rest/RequestRateLimitHttpClientProxy.h"
#include "net/rest/RestConfig.h"
#include "support/Frames.h"
#include "support/network/Loopback.h"
#include "support/network/WebApi.h"

using CV::Framework::Core::PersistenceData::IPersistenceDataService;
using CV::Framework::Users::SigningUpWithEmail::EncryptedPasswordUpdatedSignal;

namespace Testing {
namespace {

using namespace CV::Framework::Core::ApplicationInfo;
using namespace CV::Framework::HttpClient::Rest::Data;
using namespace CV::Framework::HttpClient::Rest::Services;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::SizeIs;

constexpr auto TokenHeader = "CV-Context-Authentication-Token";

struct Gift {
  DESCRIBE(Gift, (), (Id))
  int Id = 0;
};

// Brings the request methods into public reach so that the tests can call them directly. The root
// route joins with "gift" as well as "/gift": both arrive at /v1/gift, the path scripted on the
// server.
class GiftProxy final : public AccessTokenProxy {
 public:
  using AccessTokenProxy::GetRequestWithToken;
  using AccessTokenProxy::PostRequestWithToken;
  using RestProxy::DeleteRequest;
  using RestProxy::GetRequest;
  using RestProxy::PostRequest;
  using RestProxy::PutRequest;

 private:
  std::string RootRoute() const override { return "/v1/"; }
};

class WebClientTest : public WebApiTest {
 protected:
  // SessionInfo has to be bound before Start, and the user is set on the running services. The
  // token requests checked below carry this user id and password.
  WebClientTest() {
    Services->Bind<SessionInfo>();
    Services->Start();
    Auth().SetAuthData(5, "encrypted-pw");
    // A single scripted answer serves repeated calls, so a test that sets nothing itself gets id 7
    // each time it asks for a gift.
    web.On("/v1/gift", {{.Body = R"({"id":7})"}});
    // Every call of these tests ends within a second of stepped time.
    awaitLimit = 1s;
  }

  IAccessTokenService& Tokens() { return *Services->Resolve<IAccessTokenService>(); }
  RequestRateLimitHttpClientProxy& Limiter() { return *Services->Resolve<RequestRateLimitHttpClientProxy>(); }
  AccessTokenData Stored() { return Services->Resolve<IPersistenceDataService>()->TryLoad<AccessTokenData>().value(); }
  // Refers to the newest recorded request, so the result changes with the next call. A test that
  // compares two requests has to copy the first.
  const FakeWebServer::Request& Latest() { return web.Requests().back(); }
  std::size_t TokenFetches() { return web.RequestsTo("/accesstokens").size(); }

  std::shared_ptr<GiftProxy> proxy = Services->Create<GiftProxy>();
};

TEST_F(WebClientTest, ATypedGetCarriesItsQueryAndTheContextHeaders) {
  // The device header is spelled in lower case on purpose: the context's own value must replace
  // "toaster" even when the case differs. The header without a value is left out and logged.
  const HttpHeaders own{{"cv-context-device", "toaster"}, {"X-Own", "1"}, {"X-Empty", ""}};
  const auto reply = Await(proxy->GetRequest<Gift>("/gift?old=1", {{"q", "a+b"}, {"absent", std::nullopt}}, own));
  EXPECT_EQ(reply.Value->Id, 7);

  const auto first = Latest();
  // The parameters replace the query already in the route, so old=1 is gone. The plus sign is
  // escaped, since a bare one can be read as a space, and the parameter without a value is
  // dropped.
  EXPECT_EQ(first.Query, "q=a%2Bb");
  EXPECT_EQ(first.Headers.Get("CV-Context-GameID"), "45");
  EXPECT_EQ(first.Headers.Get("CV-Context-Device"), "android");
  EXPECT_EQ(first.Headers.Get("CV-Context-ClientTechnology"), "native");
  EXPECT_EQ(first.Headers.Get("CV-Context-SessionID"), Services->Resolve<ISessionInfo>()->SessionId());
  EXPECT_EQ(first.Headers.Get(TokenHeader), "EmptyAccessToken");
  EXPECT_EQ(first.Headers.Get("X-Own"), "1");
  EXPECT_TRUE(WasLogged("Header name and/or value is null or empty: 'X-Empty':''"));
  EXPECT_THAT(*first.Headers.Get("CV-Context-CorrelationID"), MatchesRegex("[0-9a-f]{32}"));

  // A blank session id removes the header instead of sending a space. The correlation id is new
  // for the second request.
  Services->Resolve<ISessionInfo>()->ChangeState(SessionState::Started, " ");
  Await(proxy->GetRequest("gift"));
  EXPECT_NE(Latest().Headers.Get("CV-Context-CorrelationID"), first.Headers.Get("CV-Context-CorrelationID"));
  EXPECT_EQ(Latest().Headers.Get("CV-Context-SessionID"), std::nullopt);
}

TEST_F(WebClientTest, SendsEachKindOfBody) {
  // A field without a value is treated differently by the two verbs: POST sends it as "b=", PUT
  // leaves it out.
  Await(proxy->PostRequest("gift", {{"a", "1"}, {"b", std::nullopt}}));
  EXPECT_EQ(Latest().Method + ' ' + Latest().Body, "POST a=1&b=");
  Await(proxy->PutRequest<Gift>("gift", {{"a", "1"}, {"b", std::nullopt}}));
  EXPECT_EQ(Latest().Method + ' ' + Latest().Body, "PUT a=1");
  Await(proxy->PutRequest<Gift>("gift", ToBytes("raw")));
  EXPECT_EQ(Latest().Body, "raw");

  // The quote in the file name must be escaped as %22, or it would end the quoted filename early.
  // The boundary is not known beforehand, so it is read from the Content-Type header and put into
  // the expected body.
  Await(proxy->PostRequest("gift", MultipartSections{{"file", ToBytes("pixels"), "a\".png", "image/png"}}));
  const std::string boundary = Split(*Latest().Headers.Get("Content-Type"), "boundary=").at(1);
  EXPECT_EQ(Latest().Body,
            fmt::format("--{0}\r\nContent-Disposition: form-data; name=\"file\"; filename=\"a%22.png\"\r\n"
                        "Content-Type: image/png\r\n\r\npixels\r\n--{0}--\r\n",
                        boundary));

  // DELETE carries its parameters in the query. The reply has no Value even though the server
  // answers with id 7, so callers have to look at Succeeded.
  const auto deleted = Await(proxy->DeleteRequest<Gift>("gift", {{"id", "7"}}));
  EXPECT_EQ(Latest().Method + ' ' + Latest().Query, "DELETE id=7");
  EXPECT_TRUE(deleted.Succeeded());
  EXPECT_FALSE(deleted.Value);
}

TEST_F(WebClientTest, EveryFailureBecomesOneErrorValue) {
  struct Case {
    int Status;
    std::string Body;
    std::optional<ErrorInfo> Error;
  };
  // An empty body with status 200 is a success without a Value, while one that is not JSON is a
  // Data error with status 0. With a 4xx status a JSON object gives an Api error, even if it holds
  // no message. A blank body, or one that is not a JSON object, falls back to an Http error made
  // from the status line.
  const Case cases[] = {
      {200, "", std::nullopt},
      {200, "<html>", ErrorInfo{ErrorType::Data, 0, "The text is not JSON at byte 1", 0}},
      {401, R"({"errorData":{"code":1000,"message":"old"}})", ErrorInfo{ErrorType::Api, 1000, "old", 401}},
      {400, R"({"errorData":null,"error":"no"})", ErrorInfo{ErrorType::Api, 0, "no", 400}},
      {400, R"({"result":false})", ErrorInfo{ErrorType::Api, 0, std::nullopt, 400}},
      {404, "  ", ErrorInfo{ErrorType::Http, 0, "HTTP/1.1 404 Status", 404}},
      {500, "<html>", ErrorInfo{ErrorType::Http, 0, "HTTP/1.1 500 Status", 500}},
      {500, "null", ErrorInfo{ErrorType::Http, 0, "HTTP/1.1 500 Status", 500}},
      {500, "[1]", ErrorInfo{ErrorType::Http, 0, "HTTP/1.1 500 Status", 500}},
  };
  AllowError("API error info deserialization failed");
  for (const auto& [status, body, error] : cases) {
    web.On("/v1/gift", {{.Status = status, .Body = body}});
    const auto reply = Await(proxy->GetRequest<Gift>("gift"));
    EXPECT_EQ(reply.Error, error) << status << body;
    EXPECT_FALSE(reply.Value);
  }
  // Three equals the number of rows with status 500, whose bodies hold text but no JSON object.
  EXPECT_EQ(CountLogged("API error info deserialization failed"), 3);

  // The host is changed after the proxy was created and still takes effect. With no HTTP answer at
  // all the status code stays 0 and the type is Network.
  Services->Resolve<IRestConfig>()->SetHost(fmt::format("http://127.0.0.1:{}", Loopback::ClosedPort));
  EXPECT_EQ(Await(proxy->GetRequest("gift")).Error->ToString(),
            "Type: Network Code: 0 Message: Connection refused HttpStatusCode: 0");
}

TEST_F(WebClientTest, NoSecretReachesTheLog) {
  // The 401 makes the proxy fetch a token again, which brings the password and the new token into
  // play. The second answer then serves the remaining calls and holds the secret in its body and
  // in a header, under a content type that does not announce JSON.
  web.On("/v1/gift", {{.Status = 401},
                      {.Body = R"({"list":[{"Token":"s3cret"}]})",
                       .Headers = {{"Content-Type", "text/plain"}, {"X-Token", "s3cret"}}}});
  Await(proxy->GetRequestWithToken<Gift>("gift"));
  Await(
      proxy->PostRequest("gift?password=s3cret", {{"oldPassword", "s3cret"}, {"receipt", "s3cret"}, {"name", "Zoe"}}));
  Await(proxy->PostRequest("gift", MultipartSections{{"accessToken", ToBytes("s3cret")}}));
  Await(proxy->PutRequest<Gift>("gift", std::string(R"({"receipt":{"data":"s3cret"}})")));
  // The JSON breaks off inside the string, so masking cannot depend on the body being parsed.
  Await(proxy->PutRequest<Gift>("gift", std::string(R"({"password":"s3cret)")));
  Await(proxy->DeleteRequest<Gift>("gift", {{"token", "s3cret"}}));

  EXPECT_TRUE(WasLogged("Parameters {\n  oldPassword : ***,\n  receipt : ***,\n  name : Zoe\n}\n"));
  // "fresh" is the token that the server hands out and "encrypted-pw" the password from the
  // fixture, so the token exchange is covered too.
  for (const char* secret : {"s3cret", "fresh", "encrypted-pw"}) EXPECT_FALSE(WasLogged(secret)) << secret;
}

TEST_F(WebClientTest, TheLogTakesTheStartOfALongBody) {
  // A character of two bytes lies across the point at which the log cuts the text.
  const std::string body =
      R"({"id":7,"note":")" + std::string(4079, 'x') + "\u00e9" + std::string(1 << 20, 'y') + "\"}";
  web.On("/v1/gift", {{.Body = body}});
  EXPECT_EQ(Await(proxy->GetRequest<Gift>("gift")).Value->Id, 7);
  EXPECT_TRUE(WasLogged(R"(TEXT: {"id":7,"note":")" + std::string(4079, 'x') + "... (1048580 more bytes)"));
  EXPECT_FALSE(WasLogged(std::string(1 << 10, 'y')));
}

TEST_F(WebClientTest, TheLimiterRefusesAtOnceAndForgetsAfterItsWindow) {
  Limiter().SetLimit(2);
  // These two calls are not awaited; sending them is enough to use up the limit. The third has its
  // result at once, without a frame being stepped.
  proxy->GetRequest("gift");
  proxy->GetRequest("gift");
  EXPECT_EQ(proxy->GetRequest("gift").Result().Error,
            (ErrorInfo{.Message = "[RequestRateLimitHttpClientProxy] Request blocked: limit exceeded"}));

  // After 60 seconds the first two calls still count, and one second later they are forgotten. The
  // calls refused in between do not extend the wait. A token request passes the same limiter and
  // is refused as well, so the server sees three requests: the first two and the last.
  StepFrames(60, 1s);
  EXPECT_FALSE(proxy->GetRequest("gift").Result().Succeeded());
  EXPECT_FALSE(Await(Tokens().RequestAccessToken(true)));
  StepFrames(1, 1s);
  EXPECT_TRUE(Await(proxy->GetRequest("gift")).Succeeded());
  EXPECT_THAT(web.Requests(), SizeIs(3));
  EXPECT_THROW(Limiter().SetInterval(0), std::invalid_argument);
}

TEST_F(WebClientTest, TheLimiterReportsWhatTheWrappedClientThrows) {
  // This container has no binding for the HTTP client, so the limiter fails when it needs one. The
  // exception must end up in the log and in the error callback, exactly once, and not reach the
  // caller of Get.
  const auto broken = Make<Container>();
  const auto limiter = broken->Create<RequestRateLimitHttpClientProxy>();
  int failures = 0;
  ExpectError("IHttpClient");
  limiter->Get(web.Url(), {}, {}, {.Error = {broken.get(), [&] { ++failures; }}});
  EXPECT_EQ(failures, 1);
}

TEST_F(WebClientTest, CallsShareOneFetchAndKeepTheTokenUntilItExpires) {
  const auto& updates = Record<AccessTokenUpdatedSignal>();
  // Without a token all three calls need one, yet they wait for the same fetch: one token request
  // and three calls make four requests and a single update signal.
  Await(WhenAll(proxy->GetRequestWithToken("gift"), proxy->PostRequestWithToken("gift"),
                proxy->GetRequestWithToken("gift")));
  EXPECT_EQ(web.Requests().at(0).Body, "environment=frontend&userId=5&password=encrypted-pw");
  EXPECT_THAT(web.Requests(), SizeIs(4));
  EXPECT_EQ(Latest().Headers.Get(TokenHeader), "fresh");
  EXPECT_THAT(updates, SizeIs(1));

  // The token is still used after 3599 seconds; the next second brings it to its expiry and causes
  // a second fetch.
  StepFrames(1, 3599s);
  Await(proxy->GetRequestWithToken("gift"));
  EXPECT_EQ(TokenFetches(), 1);
  StepFrames(1, 1s);
  Await(proxy->GetRequestWithToken("gift"));
  EXPECT_EQ(TokenFetches(), 2);
}

TEST_F(WebClientTest, TheExpiryCountsFromHalfwayAndOutlastsARestart) {
  // The answer arrives in a frame of 300 ms. Half of that, 150 ms, is added to the lifetime of
  // 3,600,000 ms, which gives start + 3,600,150.
  const std::int64_t start = Nio::TimeUtils::currentTimeMillis();
  Tokens().RequestAccessToken(false);
  StepFrames(1, 300ms);
  EXPECT_EQ(Stored().ExpirationDate, start + 3'600'150);

  // The token in memory is blanked first, so "fresh" can only come from what the first service
  // stored.
  Auth().SetAccessToken("");
  const auto restarted = Services->Create<AccessTokenService>();
  restarted->Initialize();
  EXPECT_EQ(Auth().AccessToken(), "fresh");
  EXPECT_TRUE(restarted->TryLoadAccessToken());
}

TEST_F(WebClientTest, ATokenErrorIsRepeatedOnceWithANewToken) {
  // Doubled braces are literal ones to fmt: code 3103 gives {"errorData":{"code":3103}}.
  const auto apiError = [](int code) {
    return FakeWebServer::Answer{.Status = 403, .Body = fmt::format(R"({{"errorData":{{"code":{}}}}})", code)};
  };
  // A token that never runs out by the clock, so that a new fetch can only be caused by the
  // server's answer.
  Tokens().SaveAccessToken("stale", std::numeric_limits<std::int64_t>::max());

  // Code 3103 is an error of the call itself and not of the token: it goes straight to the caller
  // and no token is fetched.
  web.On("/v1/gift", {apiError(3103)});
  EXPECT_EQ(Await(proxy->GetRequestWithToken("gift")).Error->Code, 3103);
  EXPECT_EQ(TokenFetches(), 0);

  // Code 1001 does concern the token. The repeated call must carry the new one both as a field and
  // in the header.
  web.On("/v1/gift", {apiError(1001), {.Body = R"({"id":8})"}});
  EXPECT_EQ(Await(proxy->GetRequestWithToken<Gift>("gift")).Value->Id, 8);
  EXPECT_EQ(Latest().Field("accessToken"), "fresh");
  EXPECT_EQ(Latest().Headers.Get(TokenHeader), "fresh");

  // A bare 401 has the same effect. The repeat then fails with code 1000, which is returned as it
  // is; a second repeat would have met the empty third answer and succeeded.
  web.On("/v1/gift", {{.Status = 401}, apiError(1000), {}});
  EXPECT_EQ(Await(proxy->PostRequestWithToken("gift", MultipartSections{{"a"}})).Error->Code, 1000);
  EXPECT_THAT(Latest().Body, HasSubstr("name=\"accessToken\"\r\n\r\nfresh"));

  // If no new token can be had, the call is not repeated and the caller gets the original 401, not
  // the 500 of the token request.
  web.On("/accesstokens", {{.Status = 500}});
  web.On("/v1/gift", {{.Status = 401}, {}});
  EXPECT_EQ(Await(proxy->GetRequestWithToken("gift")).Error->HttpStatusCode, 401);
}

TEST_F(WebClientTest, AnAnswerWithoutATokenIsAFailedAttemptOfFour) {
  const auto& responses = Record<AccessTokenResponseSignal>();
  // Four bodies with four attempts each make 16 fetches, but there is one response signal per
  // request, so four in all. In the last body "result":false outweighs the token beside it, and
  // "bad" is never taken over.
  for (const char* body : {"", "{}", "<html>", R"({"result":false,"accessToken":"bad"})"}) {
    const std::size_t before = TokenFetches();
    web.On("/accesstokens", {{.Body = body}});
    EXPECT_FALSE(Await(Tokens().RequestAccessToken(true))) << body;
    EXPECT_EQ(TokenFetches() - before, 4);
  }
  EXPECT_THAT(responses, SizeIs(4));
  EXPECT_EQ(Auth().AccessToken(), "EmptyAccessToken");
}

TEST_F(WebClientTest, ATokenNeverPassesToAnotherUser) {
  // The first answer is held back until the user has changed from 5 to 7. The token "of-5" then
  // belongs to the wrong user and is discarded, and the same task goes on to fetch one for user 7
  // before it ends with true.
  web.On("/accesstokens", {{.Body = R"({"accessToken":"of-5","expireIn":60})", .IsWithheld = true},
                           {.Body = R"({"accessToken":"of-7","expireIn":60})"}});
  const Task<bool> fetch = Tokens().RequestAccessToken(false);
  StepFrames();
  Signals->Send(EncryptedPasswordUpdatedSignal{.UserId = 7});
  web.Release();
  EXPECT_TRUE(Await(fetch));
  EXPECT_EQ(Latest().Body, "environment=frontend&userId=7&password=encrypted-pw");
  EXPECT_EQ(Stored().AccessToken, "of-7");

  // A new password alone leaves the stored token usable. A change of user does not: loading fails,
  // and both the stored token and the one in memory are cleared.
  Auth().SetPassword("another");
  EXPECT_TRUE(Tokens().TryLoadAccessToken());
  Auth().SetAuthData(0, "", "");
  EXPECT_FALSE(Tokens().TryLoadAccessToken());
  EXPECT_EQ(Stored().AccessToken, "");
  EXPECT_EQ(Auth().AccessToken(), "EmptyAccessToken");
}

// A text becomes the general message and an object becomes messages by field name. Something else,
// such as a number, gives no value instead of an exception.
TEST(WebErrors, AnErrorMemberIsATextOrAMapOfTexts) {
  const auto read = [](const char* text) {
    return FromJson<MultiTypeErrorMessageJsonConverter>(Json::Parse(text)).Value;
  };
  EXPECT_EQ(read(R"("no")")->ApiErrorMessage, "no");
  EXPECT_EQ(read(R"({"email":"taken","name":"short"})")->UserInputErrorMessages->at("name"), "short");
  EXPECT_FALSE(read("5"));
}

TEST(MimeMapping, GoesByTheLongestKnownExtensionOfTheLastName) {
  // Letter case does not matter, and a dot in a folder name does not count as an extension. Names
  // without a known extension, data.json among them, get application/octet-stream.
  const std::pair<const char*, const char*> cases[] = {{"photo.PNG", "image/png"},
                                                       {"app.dll.config", "text/xml"},
                                                       {"a.tar.gz", "application/x-gzip"},
                                                       {"film.ivf", "video/x-ivf"},
                                                       {"a.txt/readme", "application/octet-stream"},
                                                       {"data.json", "application/octet-stream"}};
  for (const auto& [name, type] : cases)
    EXPECT_EQ(CV::Framework::HttpClient::Utils::MimeMapping::GetMimeMapping(name), type) << name;
}

}  // namespace
}  // namespace Testing
