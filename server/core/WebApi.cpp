/*
 * Answers HTTP calls by matching them against registered routes, first match first. Receive finds
 * the route and Serve applies a fault if one is set. A route with a password to check, a password
 * to stretch or long work goes through Checked, Stretched or Worked, which wait outside any
 * transaction. Their results end in Answer, which runs the route's handler inside Store::Transact
 * and turns exceptions into error replies. Because the world may change during a wait, Answer
 * checks the caller's right to the route again.
 */
#include "server/core/WebApi.h"

#include <algorithm>

#include "platform/core/EngineLog.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/ScheduledCall.h"
#include "platform/network/Traffic.h"
#include "platform/tasks/Waits.h"
#include "platform/text/Strings.h"
#include "server/core/Faults.h"
#include "server/core/PasswordChecks.h"
#include "server/core/Secrets.h"
#include "server/core/Settings.h"
#include "server/core/Store.h"

namespace Plumtide::Server {
namespace {

constexpr std::string_view UserSegment = "{user}";
/// The long works that may wait at once, with the one under way. Players upload a picture now and then.
constexpr std::size_t MostWorks = 8;

// Drops the method, as in "GET /a/b". Without a space, find gives npos, and adding 1 wraps to 0,
// so the whole text is split.
std::vector<std::string> SegmentsOf(std::string_view route) { return Split(route.substr(route.find(' ') + 1), '/'); }

// The numbers of segments must be equal, so "*" stands for exactly one segment and not for the
// rest of a path.
bool Matches(std::string_view route, const WebRequest& request) {
  return route.starts_with(request.Method + ' ') &&
         std::ranges::equal(SegmentsOf(route), request.Path, [](const std::string& wanted, const std::string& given) {
           // The user segment takes any value here; RefusalOf decides whether it is the caller's
           // own.
           return wanted == given || wanted == UserSegment || wanted == "*";
         });
}

WebAnswer ErrorAnswer(const WebError& error) {
  const Json data = Json::Object({{"code", error.Code}, {"message", error.what()}});
  return {.Status = error.Status, .Body = Json::Object({{"result", false}, {"errorData", data}}).Dump()};
}

}  // namespace

WebApi::WebApi() = default;

WebApi::~WebApi() = default;

void WebApi::OnInjected() {
  _listener = Make<WebListener>(_settings->Port, _settings->Identity);
  _listener->Received.Subscribe(this, &WebApi::Receive);
}

std::string WebApi::Url() const {
  return fmt::format("{}://127.0.0.1:{}", _settings->Identity ? "https" : "http", Port());
}

// A fixed answer for signed-in callers. CallerOf is called for its exception alone; it touches the
// account, but Save writes nothing when the record is unchanged.
void WebApi::On(std::string route, Json answer) {
  _routes.push_back({std::move(route), [this, answer](const WebRequest& request) {
                       CallerOf(request);
                       return AnswerOf(answer);
                     }});
}

int WebApi::CallerIdOf(const WebRequest& request) const {
  // Right after a registration, the client has its token only as a field.
  for (const std::string& token :
       {request.Headers.Get("CV-Context-Authentication-Token").value_or(""), request.Field("accessToken")}) {
    // A header token that finds nobody does not end the search: the field is tried next.
    if (const Account* holder = _store->FindByAccessToken(Secrets::Hash(token))) return holder->Id;
  }
  return 0;
}

Account& WebApi::CallerOf(const WebRequest& request) {
  const int id = CallerIdOf(request);
  if (id == 0) throw WebError(401, WebError::AccessTokenInvalid, "The access token is not valid.");
  // Edit needs an open transaction, so this is for handlers that Answer runs; elsewhere CallerIdOf
  // serves, which changes nothing.
  return _store->Edit(id);
}

void WebApi::Receive(const WebRequest& request, const WebListener::Responder& respond) {
  const auto route =
      std::ranges::find_if(_routes, [&](const Route& candidate) { return Matches(candidate.Pattern, request); });
  if (route == _routes.end()) return respond(ErrorAnswer({404, 404, "There is no such route."}));
  Serve(*route, request, respond);
}

// The parameters are taken by value because they must outlive Receive's references while the
// coroutine waits.
Task<> WebApi::Serve(Route route, WebRequest request, WebListener::Responder respond) {
  const Faults::Fault fault = _faults->Take(route.Pattern);
  if (fault.Refusal) co_return respond(ErrorAnswer({*fault.Refusal, *fault.Refusal, "The call was refused."}));
  Traffic::Hold hold;
  // These are the cases in which the answer may have to wait; in the others there is no co_await
  // on the way to it.
  if (fault.Dropped || fault.Delay || route.Claim || route.SetsPassword || route.Work)
    hold = Traffic::Withhold(Port(), '/' + Join(request.Path, "/"));
  // The hold is moved into a member so that it does not end with this coroutine, and the call is
  // never answered.
  if (fault.Dropped) co_return _dropped.push_back(std::move(hold));
  // A held call is delayed before its work, so one that is cut off meanwhile has changed nothing.
  // Otherwise the work is done first and only the answer comes late, further down.
  if (fault.Delay && fault.HoldsTheCall && !co_await ComesThrough(*fault.Delay)) co_return;

  const WebAnswer answer = route.Claim          ? co_await Checked(route, request)
                           : route.SetsPassword ? co_await Stretched(route, request)
                           : route.Work         ? co_await Worked(route, request)
                                                : Answer(route, request);
  if (fault.Delay && !fault.HoldsTheCall) co_await DelayUnscaled(*fault.Delay);
  respond(answer);
}

Task<bool> WebApi::ComesThrough(Seconds delay) {
  try {
    co_await DelayUnscaled(delay, _onTheirWay.Token());
  } catch (const OperationCanceledException&) {
    // Serve then ends without doing the work or calling `respond`.
    co_return false;
  }
  co_return true;
}

void WebApi::CutAll() {
  _onTheirWay.Renew();
  _listener->CutAll();
}

Task<WebAnswer> WebApi::Checked(Route route, WebRequest request) {
  // No claim means that there is no password to check, and the handler decides by itself.
  const std::optional<PasswordClaim> claim = route.Claim(request);
  if (!claim) co_return Answer(route, request);
  const bool accepted = co_await _passwords->Check(claim->AccountId, claim->Secret);
  co_return accepted ? Answer(route, request) : ErrorAnswer(WebError::CredentialsRefused());
}

Task<WebAnswer> WebApi::Stretched(Route route, WebRequest request) {
  // A stretch takes the threads from everybody's sign-ins, so a caller who may not call the route is refused first.
  if (route.NeedsCaller && CallerIdOf(request) == 0)
    co_return ErrorAnswer({401, WebError::AccessTokenInvalid, "The access token is not valid."});
  if (const std::optional<WebError> refusal = RefusalOf(route, request)) co_return ErrorAnswer(*refusal);
  NewPassword password;
  // Without a new password both stretches are skipped, and the handler gets an empty NewPassword.
  if (const std::string given = request.Field("password"); !given.empty()) {
    std::tie(password.Salt, password.Hash) = co_await _passwords->StretchNew(CallerIdOf(request), given);
    // The old one is only asked for where there is one, and only looked at when it is to be replaced.
    if (const std::string old = request.Field("oldPassword"); !old.empty())
      password.OldIsRight = co_await _passwords->Check(CallerIdOf(request), old);
  }
  co_return Answer(route, request, &password);
}

Task<WebAnswer> WebApi::Worked(Route route, WebRequest request) {
  // Nobody may keep the thread busy who may not call the route, nor queue more than a few works.
  if (CallerIdOf(request) == 0) co_return Answer(route, request);
  if (const std::optional<WebError> refusal = RefusalOf(route, request)) co_return ErrorAnswer(*refusal);
  // With eight works counted, the one running included, a ninth is turned away at once.
  if (_worksUnderWay >= MostWorks) co_return ErrorAnswer({503, 503, "The server is busy; try again later."});
  ++_worksUnderWay;
  // The work and the request are captured by value, so the task shares neither with this
  // coroutine. It runs before the transaction, which is opened only in Answer.
  const WorkResult worked = co_await _works.Do<WorkResult>([work = route.Work, request]() -> WorkResult {
    try {
      return work(request);
    } catch (const std::exception&) {
      // A failed work becomes an empty result, which the route's Worked turns into an answer; the
      // count below is still taken down.
      return std::nullopt;
    }
  });
  --_worksUnderWay;
  co_return Answer(route, request, nullptr, &worked);
}

std::optional<WebError> WebApi::RefusalOf(const Route& route, const WebRequest& request) const {
  const std::vector<std::string> segments = SegmentsOf(route.Pattern);
  const auto user = std::ranges::find(segments, UserSegment);
  if (user == segments.end()) return std::nullopt;
  const int caller = CallerIdOf(request);
  if (caller == 0) return WebError(401, WebError::AccessTokenInvalid, "The access token is not valid.");
  // The position in the pattern serves for the path too, since Matches paired them one to one. The
  // comparison is of text: for caller 17, "17" passes and "017" is refused.
  if (request.Path[user - segments.begin()] != std::to_string(caller))
    return WebError(403, WebError::NoAccess, "The access token belongs to another user.");
  return std::nullopt;
}

WebAnswer WebApi::Answer(const Route& route, const WebRequest& request, const NewPassword* password,
                         const WorkResult* worked) try {
  WebAnswer answer;
  _store->Transact([&] {
    // Thrown rather than returned, so that Transact undoes the work and the clause below makes the
    // reply.
    if (const std::optional<WebError> refusal = RefusalOf(route, request)) throw WebError(*refusal);
    // A password result decides first, then a route with work, then the plain handler, which also
    // serves routes whose claim was accepted.
    answer = password != nullptr     ? route.SetsPassword(request, *password)
             : route.Work != nullptr ? route.Worked(request, worked != nullptr ? *worked : WorkResult())
                                     : route.Handle(request);
  });
  // Reached only once Transact has returned, so a failed save gives the 500 below and not a
  // success.
  return answer;
} catch (const WebError& error) {
  return ErrorAnswer(error);
} catch (const std::exception& error) {
  // The details go to the log alone; the caller gets a fixed text.
  EngineLog::Error(fmt::format("Server: {} has failed: {}", route.Pattern, error.what()));
  return ErrorAnswer({500, 500, "The server has failed."});
}

}  // namespace Plumtide::Server
