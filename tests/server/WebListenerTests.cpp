#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <malloc.h>

#include "platform/storage/Files.h"
#include "platform/text/Strings.h"
#include "server/transport/WebListener.h"
#include "support/network/RawConnection.h"
#include "support/stage/Headless.h"

namespace Testing {
namespace {

using namespace Platform;
using namespace Plumtide::Server;
using namespace std::chrono_literals;
using Platform::Contains;

/// What this process holds in memory, in MiB, as the system counts it once the allocator has given back what is free.
double ResidentMegabytes() {
  malloc_trim(0);
  const std::string status = Files::Read("/proc/self/status");
  const std::size_t line = status.find("VmRSS:");
  return line == std::string::npos ? 0 : std::stod(status.substr(line + 6)) / 1024;
}

/// A plain listener with small limits, which answers each request with its method, path and body, unless it is told
/// to keep the answer.
class WebCalls : public testing::Test {
 protected:
  WebCalls() {
    listener->Received.Subscribe(scope, [this](const WebRequest& request, const WebListener::Responder& respond) {
      ++answered;
      std::string text = fmt::format("{} /{} {}", request.Method, fmt::join(request.Path, "/"), request.Body);
      if (request.Path == std::vector<std::string>{"big"}) text.resize(64 << 10, '.');
      if (request.Path == std::vector<std::string>{"count"}) text = std::to_string(request.Body.size());
      if (keepsAnswers) {
        kept.push_back([respond, text] { respond({.Body = text}); });
      } else {
        respond({.Body = text});
      }
    });
  }

  static std::string Post(std::size_t length, const std::string& body = "") {
    return fmt::format("POST /users/7/avatar HTTP/1.1\r\nHost: x\r\nContent-Length: {}\r\n\r\n{}", length, body);
  }

  Headless headless;
  Scope scope;
  std::shared_ptr<WebListener> listener = Make<WebListener>(0, std::nullopt,
                                                            WebLimits{.LargestBody = 1000,
                                                                      .LargestForm = 100,
                                                                      .LargestHead = 500,
                                                                      .Idle = 300ms,
                                                                      .MostUnread = 4096,
                                                                      .LargestBodies = 2000,
                                                                      .MostConnections = 8});
  int answered = 0;
  bool keepsAnswers = false;
  std::vector<std::function<void()>> kept;
};

TEST_F(WebCalls, ABodyAboveTheLimitIsRefusedBeforeItIsReadAndTheConnectionCloses) {
  RawConnection caller(listener->Port());
  caller.Send(Post(std::size_t{1} << 40));
  ASSERT_TRUE(RawConnection::WaitUntil([&] { return caller.IsClosed(); }, 5s));
  EXPECT_THAT(caller.Received(), testing::StartsWith("HTTP/1.1 413 "));

  // What the caller goes on sending is not read, and it is told why before the connection ends.
  RawConnection streamer(listener->Port());
  streamer.Send(Post(1001));
  const std::string chunk(64 << 10, 'x');
  for (int i = 0; i < 200 && !streamer.IsClosed(); ++i) streamer.Send(chunk);
  EXPECT_TRUE(streamer.IsClosed());
  EXPECT_THAT(streamer.Received(), testing::StartsWith("HTTP/1.1 413 "));
}

TEST_F(WebCalls, ABodyAtTheLimitAndTheNextRequestOnTheSameConnectionAreAnswered) {
  RawConnection caller(listener->Port());
  const std::string body(1000, 'b');
  caller.Send(Post(body.size(), body) + "GET /platformconfig?x=1 HTTP/1.1\r\nHost: x\r\n\r\n");
  ASSERT_TRUE(RawConnection::WaitUntil([&] { return Contains(caller.Received(), "GET /platformconfig"); }, 5s));
  EXPECT_THAT(caller.Received(), testing::StartsWith("HTTP/1.1 200 OK"));
  EXPECT_TRUE(Contains(caller.Received(), "POST /users/7/avatar " + body));
  EXPECT_FALSE(caller.IsClosed());
}

TEST_F(WebCalls, WhatIsNoRequestIsRefusedAndClosed) {
  for (const std::string& bad :
       {std::string("HELLO\r\n\r\n"), std::string("POST / HTTP/1.1\r\nContent-Length: -5\r\n\r\n"),
        std::string("GET / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"),
        "GET / HTTP/1.1\r\nX: " + std::string(600, 'h') + "\r\n\r\n",
        "GET / HTTP/1.1\r\nX: " + std::string(600, 'h')}) {
    RawConnection caller(listener->Port());
    caller.Send(bad);
    EXPECT_TRUE(RawConnection::WaitUntil([&] { return caller.IsClosed(); }, 5s)) << bad;
    EXPECT_THAT(caller.Received(), testing::MatchesRegex("HTTP/1.1 (400|413|431|501) .*")) << bad;
  }
}

// Each header field is looked for among those before it: heads of thousands of short fields held the thread that
// serves everybody for tenths of a second.
TEST_F(WebCalls, AHeadOfMoreFieldsThanAnyCallerSendsIsRefused) {
  const auto head = [&](int fields) {
    std::string text = "GET /platformconfig HTTP/1.1\r\n";
    for (int i = 0; i < fields; ++i) text += "a:\r\n";
    RawConnection caller(listener->Port());
    caller.Send(text + "\r\n");
    RawConnection::WaitUntil([&] { return Contains(caller.Received(), "\r\n\r\n"); }, 5s);
    return caller.Received();
  };
  EXPECT_THAT(head(100), testing::StartsWith("HTTP/1.1 200 "));
  EXPECT_THAT(head(101), testing::StartsWith("HTTP/1.1 431 "));
}

// Each field costs time on the thread that serves everybody: a form of two-byte fields as large as a body may be held
// it for seconds.
TEST_F(WebCalls, AFormOfMoreFieldsThanAnyFormHasIsRefusedBeforeItIsDecoded) {
  const auto form = [&](int fields) {
    std::string body = "a=1";
    for (int i = 1; i < fields; ++i) body += "&a";
    RawConnection caller(listener->Port());
    caller.Send(
        fmt::format("POST /count HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                    "Content-Length: {}\r\n\r\n{}",
                    body.size(), body));
    RawConnection::WaitUntil([&] { return Contains(caller.Received(), "\r\n\r\n"); }, 5s);
    return caller.Received();
  };
  EXPECT_THAT(form(256), testing::StartsWith("HTTP/1.1 200 "));
  EXPECT_THAT(form(257), testing::StartsWith("HTTP/1.1 400 "));
  EXPECT_EQ(answered, 1);
}

TEST_F(WebCalls, AConnectionThatStaysSilentIsClosedButNotWhileItsAnswerIsDue) {
  RawConnection silent(listener->Port());
  RawConnection halfway(listener->Port());
  halfway.Send("GET /platformconfig HTTP/1.1\r\nHo");
  keepsAnswers = true;
  RawConnection waiting(listener->Port());
  waiting.Send("GET /users/7/sso HTTP/1.1\r\n\r\n");

  EXPECT_TRUE(RawConnection::WaitUntil([&] { return silent.IsClosed() && halfway.IsClosed(); }, 5s));
  EXPECT_FALSE(waiting.IsClosed());
  ASSERT_EQ(kept.size(), 1U);
  kept.front()();
  EXPECT_TRUE(RawConnection::WaitUntil([&] { return Contains(waiting.Received(), "GET /users/7/sso"); }, 5s));
  // Idle again once it is answered.
  EXPECT_TRUE(RawConnection::WaitUntil([&] { return waiting.IsClosed(); }, 5s));
}

TEST_F(WebCalls, ACallerWhoSendsRequestsAheadAndNeverReadsIsServedNoFurtherThanItReads) {
  RawConnection caller(listener->Port());
  caller.StopReading();
  std::string requests;
  for (int i = 0; i < 2000; ++i) requests += "GET /big HTTP/1.1\r\nHost: x\r\n\r\n";
  caller.Send(requests);
  // Only what the system's buffers take is answered.
  RawConnection::WaitUntil([] { return false; }, 1s);
  EXPECT_LT(answered, 500);
}

// Bodies share 2000 bytes beyond a form's 100 each, and 800 up to it (8 connections' forms).
TEST_F(WebCalls, LargeBodiesOnTheirWayShareOneBudgetAndKeepNoFormWaiting) {
  // Two callers who announce 1000 bytes and are slow to send them fill the budget beyond forms; a third waits for one
  // of them to be done, but a form is answered meanwhile.
  RawConnection first(listener->Port());
  RawConnection second(listener->Port());
  first.Send(Post(1000, "half"));
  second.Send(Post(1000));
  RawConnection third(listener->Port());
  third.Send(Post(1000, "0123456789"));
  ASSERT_TRUE(RawConnection::WaitUntil([&] { return !third.Received().empty(); }, 5s));
  EXPECT_THAT(third.Received(), testing::StartsWith("HTTP/1.1 503 "));
  RawConnection form(listener->Port());
  form.Send(Post(100, std::string(100, 'f')));
  EXPECT_TRUE(RawConnection::WaitUntil([&] { return Contains(form.Received(), std::string(100, 'f')); }, 5s));

  first.Send(std::string(996, 'b'));
  ASSERT_TRUE(RawConnection::WaitUntil([&] { return Contains(first.Received(), "200 OK"); }, 5s));
  RawConnection fourth(listener->Port());
  fourth.Send(Post(1000, std::string(1000, 'l')));
  EXPECT_TRUE(RawConnection::WaitUntil([&] { return Contains(fourth.Received(), std::string(1000, 'l')); }, 5s));
}

// A request that waits for its answer, as one whose password is being stretched does, keeps its body: it counts until
// the request is let go, also once its caller has gone, and so do forms.
TEST_F(WebCalls, BodiesOfRequestsThatWaitForTheirAnswerShareTheBudget) {
  keepsAnswers = true;
  std::vector<WebRequest> waiting;
  Scope keeping;
  listener->Received.Subscribe(
      keeping, [&](const WebRequest& request, const WebListener::Responder&) { waiting.push_back(request); });
  const auto leaveWaiting = [&](std::size_t length) {
    const std::size_t before = waiting.size();
    RawConnection gone(listener->Port());
    gone.Send(Post(length, std::string(length, 'g')));
    return RawConnection::WaitUntil([&] { return waiting.size() == before + 1; }, 5s);
  };
  const auto refused = [&](std::size_t length) {
    RawConnection caller(listener->Port());
    caller.Send(Post(length, std::string(length, 'r')));
    return RawConnection::WaitUntil([&] { return Contains(caller.Received(), "HTTP/1.1 503 "); }, 5s);
  };
  ASSERT_TRUE(leaveWaiting(1000));
  ASSERT_TRUE(leaveWaiting(1000));
  EXPECT_TRUE(refused(1000));
  // Two forms' worth is held by the large ones; six more fill what forms may hold.
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(leaveWaiting(100)) << i;
  EXPECT_TRUE(refused(10));

  waiting.clear();
  kept.clear();
  EXPECT_TRUE(leaveWaiting(1000));
  EXPECT_TRUE(leaveWaiting(10));
}

// A connection that stays open after its answer holds what it read ahead, not the body that it sent before.
TEST_F(WebCalls, AConnectionThatWaitsAfterItsAnswerNoLongerHoldsItsBody) {
  const std::size_t body = 4 << 20;
  const auto roomy = Make<WebListener>(
      0, std::nullopt, WebLimits{.LargestBody = body, .Idle = 30s, .LargestBodies = body, .MostConnections = 32});
  roomy->Received.Subscribe(scope, [](const WebRequest& request, const WebListener::Responder& respond) {
    respond({.Body = std::to_string(request.Body.size())});
  });
  double before = 0;
  std::vector<std::unique_ptr<RawConnection>> waiting;
  for (int i = 0; i < 24; ++i) {
    RawConnection& caller = *waiting.emplace_back(std::make_unique<RawConnection>(roomy->Port()));
    caller.Send(fmt::format("POST /count HTTP/1.1\r\nHost: x\r\nContent-Length: {}\r\n\r\n", body));
    // In pieces, so that the caller's own buffers stay small.
    const std::string piece(64 << 10, 'b');
    for (std::size_t sent = 0; sent < body; sent += piece.size()) caller.Send(piece);
    ASSERT_TRUE(RawConnection::WaitUntil([&] { return Contains(caller.Received(), std::to_string(body)); }, 10s));
    // The first call also sets up what any later one reuses.
    if (i == 0) before = ResidentMegabytes();
  }
  // 23 more bodies of 4 MiB, 92 MiB if each connection kept its own. What stays is less than half of that: the
  // allocator keeps some of what is freed for later, and under the address sanitizer, which holds freed memory back
  // for a while to catch late uses, up to about 25 MiB.
  EXPECT_LT(ResidentMegabytes() - before, 46.0);
  EXPECT_FALSE(waiting.front()->IsClosed());
}

// Every caller is this machine: one who keeps every connection open by sending a byte now and then shuts out nobody.
TEST_F(WebCalls, OneConnectionMoreThanTheLimitTakesThePlaceOfTheOldestThatWaitsForNoAnswer) {
  const auto patient = Make<WebListener>(0, std::nullopt, WebLimits{.Idle = 30s, .MostConnections = 8});
  std::vector<WebListener::Responder> waiting;
  patient->Received.Subscribe(scope, [&](const WebRequest& request, const WebListener::Responder& respond) {
    if (request.Path.front() == "wait") {
      waiting.push_back(respond);
    } else {
      respond({.Body = "answered"});
    }
  });
  const auto slowCaller = [&] {
    auto caller = std::make_unique<RawConnection>(patient->Port());
    caller->Send("GET /platformconfig HTTP/1.1\r\n");
    return caller;
  };

  RawConnection asking(patient->Port());
  asking.Send("GET /wait HTTP/1.1\r\n\r\n");
  ASSERT_TRUE(RawConnection::WaitUntil([&] { return waiting.size() == 1; }, 5s));
  std::vector<std::unique_ptr<RawConnection>> slow;
  for (int i = 0; i < 7; ++i) slow.push_back(slowCaller());
  std::vector<std::unique_ptr<RawConnection>> callers;
  for (int i = 0; i < 3; ++i) {
    RawConnection& caller = *callers.emplace_back(std::make_unique<RawConnection>(patient->Port()));
    caller.Send("GET /platformconfig HTTP/1.1\r\n\r\n");
    EXPECT_TRUE(RawConnection::WaitUntil([&] { return Contains(caller.Received(), "answered"); }, 5s)) << i;
    EXPECT_TRUE(RawConnection::WaitUntil([&] { return slow[i]->IsClosed(); }, 5s)) << i;
  }
  EXPECT_FALSE(asking.IsClosed());
  waiting.front()({.Body = "at last"});
  EXPECT_TRUE(RawConnection::WaitUntil([&] { return Contains(asking.Received(), "at last"); }, 5s));

  // While every connection waits for its answer, one more is cut. Those who have had theirs go first.
  asking.Send("GET /wait HTTP/1.1\r\n\r\n");
  for (int i = 3; i < 7; ++i) slow[i]->Send("\r\nGET /wait HTTP/1.1\r\n\r\n");
  ASSERT_TRUE(RawConnection::WaitUntil([&] { return waiting.size() == 6; }, 5s));
  for (int i = 0; i < 3; ++i) {
    slow[i] = std::make_unique<RawConnection>(patient->Port());
    slow[i]->Send("GET /wait HTTP/1.1\r\n\r\n");
  }
  ASSERT_TRUE(RawConnection::WaitUntil([&] { return waiting.size() == 9; }, 5s));
  RawConnection extra(patient->Port());
  EXPECT_TRUE(RawConnection::WaitUntil([&] { return extra.IsClosed(); }, 5s));
  EXPECT_TRUE(std::ranges::none_of(slow, &RawConnection::IsClosed));
  EXPECT_TRUE(std::ranges::all_of(callers, &RawConnection::IsClosed));
}

}  // namespace
}  // namespace Testing
