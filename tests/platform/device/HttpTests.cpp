/*
 * Sends real requests through Http to web servers on this machine and checks the replies, the
 * errors and what the servers received. Each call belongs to a Scope and gives a Task, which
 * advances only while the test steps frames, so a test can look at a call before, during and after
 * its answer. Failures of the network and refusals by a server are kept apart: the first set
 * IsNetworkError, the second carry a status and a body. The last tests cover which certificates a
 * client accepts.
 */
#include <gmock/gmock.h>

#include "platform/network/Http.h"
#include "platform/network/TlsConfiguration.h"
#include "support/Frames.h"
#include "support/network/FakeWebServer.h"
#include "support/network/Loopback.h"
#include "support/stage/Headless.h"

namespace Testing {
namespace {

using testing::HasSubstr;
using testing::Not;

class HttpTest : public testing::Test {
 protected:
  /// One frame is always enough, because a step waits for the network.
  HttpResponse Call(HttpRequest request) {
    // Result is read after a single step, so this suits only calls that are finished by then;
    // tests with withheld or very large answers step for themselves.
    const Task<HttpResponse> call = Http::Send(owner, std::move(request));
    StepFrames();
    return call.Result();
  }

  // Members are destroyed in reverse order: the owner of the calls goes first, then the server,
  // and the headless setup they run in last.
  Headless headless;
  FakeWebServer server;
  Scope owner;
};

TEST(Uri, KnowsItsPartsAndReplacesItsQuery) {
  const Uri uri("WSS://example.org/a%20b?x=1#top");
  // The scheme is compared in lower case, but Text keeps it as written. The port follows from the
  // scheme, and a new query also drops the fragment "#top".
  EXPECT_EQ(uri.Scheme(), "wss");
  EXPECT_EQ(uri.Port(), 443);
  EXPECT_EQ(uri.Path(), "/a b");
  EXPECT_EQ(uri.WithQuery("y=2").Text(), "WSS://example.org/a%20b?y=2");
  EXPECT_EQ(Uri("ws://[::1]:81").Host(), "::1");
  EXPECT_THROW(Uri("users/5"), std::invalid_argument);
}

TEST_F(HttpTest, PostsAFormWithEverySpecialCharacterEscaped) {
  server.On("/login", {{.Body = "welcome"}});
  HttpRequest request{.Address = server.Url("/login"), .Method = "POST", .Headers = {{"X-Game", "45"}}};
  request.SetForm({{"mail", "a+b@c.d"}, {"name", "é &="}});

  const HttpResponse response = Call(request);
  EXPECT_TRUE(response.Succeeded());
  EXPECT_EQ(ToText(response.Body), "welcome");
  EXPECT_EQ(response.Headers.Get("content-type"), "application/json");
  // Escaping keeps a value from being read as structure: the plus, which would decode to a space,
  // becomes %2B, and the & and = inside the name become %26 and %3D.
  EXPECT_EQ(server.Requests().at(0).Body, "mail=a%2Bb%40c.d&name=%C3%A9%20%26%3D");
  EXPECT_EQ(server.Requests().at(0).Headers.Get("x-game"), "45");
}

TEST_F(HttpTest, AReplyLongerThanItsCallCanCarryFails) {
  // One byte over the limit for ordinary replies, so the same answer fails as a reply and passes
  // as a download.
  server.On("/big", {{.Body = std::string(LargestReply + 1, 'x')}});
  const auto send = [&](HttpRequest request) {
    const Task<HttpResponse> call = Http::Send(owner, std::move(request));
    // So large a body may need more than one frame, hence the wait for completion, up to 5 s.
    EXPECT_TRUE(StepUntil([&] { return call.IsCompleted(); }, 5s));
    return call.Result();
  };
  const HttpResponse reply = send({server.Url("/big")});
  EXPECT_TRUE(reply.IsNetworkError);
  EXPECT_EQ(reply.Error, "Response too large");
  EXPECT_TRUE(reply.Body.empty());

  // A download may carry more.
  const HttpResponse download = send({.Address = server.Url("/big"), .LargestBody = LargestDownload});
  EXPECT_TRUE(download.Succeeded());
  EXPECT_EQ(std::ssize(download.Body), LargestReply + 1);
}

TEST_F(HttpTest, TellsAnErrorStatusFromAFailedConnection) {
  for (const int status : {400, 401, 404, 500}) {
    server.On("/", {{.Status = status, .Body = "why"}});
    const HttpResponse refused = Call({server.Url("/?token=secret")});
    EXPECT_TRUE(refused.IsHttpError());
    EXPECT_EQ(refused.StatusCode, status);
    EXPECT_EQ(ToText(refused.Body), "why");
    // Errors may end up in logs, so the text must not repeat the query with its token.
    EXPECT_THAT(refused.Error, Not(HasSubstr("secret")));
  }

  const HttpResponse unreachable = Call({fmt::format("http://127.0.0.1:{}", Loopback::ClosedPort)});
  EXPECT_TRUE(unreachable.IsNetworkError);
  // Without an answer there is no status, and 0 tells this apart from each real one.
  EXPECT_EQ(unreachable.StatusCode, 0);
}

TEST_F(HttpTest, RefusesLocalFilesAndSplitHeaders) {
  EXPECT_TRUE(Call({"file:///etc/hostname"}).IsNetworkError);
  // The line break inside the value would otherwise start a second header, "B: 2".
  EXPECT_TRUE(Call({.Address = server.Url(), .Headers = {{"A", "1\r\nB: 2"}}}).IsNetworkError);
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpTest, AWithheldAnswerHoldsUpNoStepAndTimesOutOnTheSteppedClock) {
  server.On("/slow", {{.Body = "late", .IsWithheld = true}});
  // Only this call has the 2 s limit: it is still open at 1.9 s and has failed at 2.1 s, while the
  // other waits on for the release.
  const auto lost = Http::Send(owner, {.Address = server.Url("/slow"), .Timeout = 2s});
  const auto late = Http::Send(owner, {server.Url("/slow")});
  StepFor(1.9s);
  EXPECT_FALSE(lost.IsCompleted());
  StepFor(0.2s);
  EXPECT_EQ(lost.Result().Error, "Request timeout");

  server.Release();
  StepFrames();
  EXPECT_EQ(ToText(late.Result().Body), "late");
}

TEST_F(HttpTest, ACallEndsWithItsOwner) {
  server.On("/", {{.IsWithheld = true}});
  const auto call = Http::Send(owner, {server.Url("/")});
  StepFrames();
  owner.End();
  StepFrames(2);
  // The call does not stay open after its owner ended; reading its result throws.
  EXPECT_THROW(call.Result(), OperationCanceledException);
}

TEST_F(HttpTest, ChecksCertificates) {
  // As the game does: the system's certificates are read on another thread while the first call is made.
  Tls::ReadSystemCertificatesAhead();
  FakeWebServer trusted(Loopback::TrustedIdentity());
  const FakeWebServer stranger(Tls::Identity::ForLoopback());
  trusted.On("/", {{}});

  EXPECT_EQ(Call({trusted.Url("/")}).Error, "");
  EXPECT_TRUE(Call({stranger.Url("/")}).IsNetworkError);
  // The connection fails at the certificate, before the request with its headers and body is sent.
  EXPECT_TRUE(stranger.Requests().empty());
  // A file without a single certificate is an error, not an empty list that would fail later.
  EXPECT_THROW(Tls::TrustFile("/dev/null"), std::runtime_error);
}

TEST_F(HttpTest, WithTheSystemsCertificatesLeftOutOnlyTheTrustedOnesAreChecked) {
  FakeWebServer trusted(Loopback::TrustedIdentity());
  const FakeWebServer stranger(Tls::Identity::ForLoopback());
  trusted.On("/", {{}});
  const auto authorities = [] { return Tls::ClientConfiguration().caCertificates(); };
  const auto ours = QSslCertificate::fromData(QByteArray::fromStdString(Loopback::TrustedIdentity().Certificate));
  // Needs a system that has certificates of its own; without them the comparison after the next
  // call would prove nothing.
  ASSERT_GT(authorities().size(), ours.size());

  Tls::LeaveOutSystemCertificates();
  EXPECT_EQ(authorities(), ours);
  EXPECT_EQ(Call({trusted.Url("/")}).Error, "");
  EXPECT_TRUE(Call({stranger.Url("/")}).IsNetworkError);
  EXPECT_TRUE(stranger.Requests().empty());
}

}  // namespace
}  // namespace Testing
