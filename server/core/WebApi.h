#pragma once

#include <functional>

#include "platform/container/Inject.h"
#include "platform/json/Json.h"
#include "platform/tasks/Task.h"
#include "server/core/Account.h"
#include "server/core/WorkQueue.h"
#include "server/transport/WebListener.h"

namespace Plumtide::Server {

class Faults;
class PasswordChecks;
class Store;
struct Settings;

/// Thrown to answer a call with an error status. Nothing of the call is kept.
struct WebError : std::runtime_error {
  static constexpr int AccessTokenInvalid = 1000;
  static constexpr int NoAccess = 1001;
  static constexpr int WrongCredentials = 3103;

  WebError(int status, int code, const std::string& message)
      : std::runtime_error(message), Status(status), Code(code) {}
  static WebError BadRequest(const std::string& message) { return {400, 400, message}; }
  static WebError CredentialsRefused() { return {400, WrongCredentials, "The name or the password is wrong."}; }

  int Status;
  int Code;
};

/// Whose password a call gives, and which. Account 0 is one that was not found.
struct PasswordClaim {
  int AccountId = 0;
  std::string Secret;
};

/// A password that a call sets, stretched off the thread that serves everybody before its handler runs.
struct NewPassword {
  /// Both empty if the call gives no "password".
  std::string Salt;
  std::string Hash;
  /// Whether the "oldPassword" that the call gives is the caller's password or a device's key.
  bool OldIsRight = false;
};

/// The web API: hands each call to the module that serves its route, in a transaction.
///
/// A route is a method and a path, such as "GET users/{user}/sso". "{user}" must be the id of the caller, and "*" is
/// any segment.
class WebApi final : public Object {
 public:
  WebApi();
  ~WebApi() override;

  int Port() const { return _listener->Port(); }
  /// Without a slash at its end.
  std::string Url() const;

  /// For a route that anybody may call. The handler gives JSON, or any other WebAnswer.
  template <class Owner, class Result>
  void On(std::string route, Owner* owner, Result (Owner::*handle)(const WebRequest&)) {
    _routes.push_back(
        {std::move(route), [=](const WebRequest& request) { return AnswerOf((owner->*handle)(request)); }});
  }

  /// For a route that needs an access token.
  template <class Owner>
  void On(std::string route, Owner* owner, Json (Owner::*handle)(Account& caller, const WebRequest&)) {
    _routes.push_back({std::move(route), [=, this](const WebRequest& request) {
                         return AnswerOf((owner->*handle)(CallerOf(request), request));
                       }});
  }

  /// For a route that signs in with a password, which the claim names with its account. The handler runs only if
  /// the password is right; it is checked off this thread first, and else the call is refused as wrong credentials.
  template <class Owner>
  void OnPassword(std::string route, Owner* owner, std::optional<PasswordClaim> (Owner::*claim)(const WebRequest&),
                  Json (Owner::*handle)(const WebRequest&)) {
    _routes.push_back({std::move(route), [=](const WebRequest& request) { return AnswerOf((owner->*handle)(request)); },
                       [=](const WebRequest& request) { return (owner->*claim)(request); }});
  }

  /// For a route that sets the password of the call's "password" field.
  template <class Owner>
  void OnNewPassword(std::string route, Owner* owner, Json (Owner::*handle)(const WebRequest&, const NewPassword&)) {
    _routes.push_back(
        {.Pattern = std::move(route), .SetsPassword = [=](const WebRequest& request, const NewPassword& password) {
           return AnswerOf((owner->*handle)(request, password));
         }});
  }
  /// The same for a route that needs an access token.
  template <class Owner>
  void OnNewPassword(std::string route, Owner* owner,
                     Json (Owner::*handle)(Account& caller, const WebRequest&, const NewPassword&)) {
    _routes.push_back({.Pattern = std::move(route),
                       .SetsPassword =
                           [=, this](const WebRequest& request, const NewPassword& password) {
                             return AnswerOf((owner->*handle)(CallerOf(request), request, password));
                           },
                       .NeedsCaller = true});
  }

  /// The result of a route's long work, such as a decoded picture; nothing where the work found nothing to use.
  using WorkResult = std::optional<std::string>;

  /// For a route that needs an access token and long work on what the call brings, such as decoding a picture. The
  /// work is done off the thread that serves everybody, and must not touch the server's state; the handler then gets
  /// its result.
  template <class Owner>
  void OnWorked(std::string route, Owner* owner, WorkResult (*work)(const WebRequest&),
                Json (Owner::*handle)(Account& caller, const WebRequest&, const WorkResult& worked)) {
    _routes.push_back({.Pattern = std::move(route),
                       .Work = work,
                       .Worked = [=, this](const WebRequest& request, const WorkResult& worked) {
                         return AnswerOf((owner->*handle)(CallerOf(request), request, worked));
                       }});
  }

  /// For a route that needs an access token, and always has the same answer.
  void On(std::string route, Json answer);

  /// Whose access token the call carries. Throws a WebError if it has no valid one.
  Account& CallerOf(const WebRequest& request);

  /// Cuts the connection of every caller, as a network that fails does. A call that a fault holds on its way is lost
  /// with it, and never served.
  void CutAll();

 private:
  struct Route {
    std::string Pattern;
    std::function<WebAnswer(const WebRequest&)> Handle;
    /// For a route that signs in with a password. Nothing if the call gives none.
    std::function<std::optional<PasswordClaim>(const WebRequest&)> Claim;
    /// For a route that sets a password, in place of Handle.
    std::function<WebAnswer(const WebRequest&, const NewPassword&)> SetsPassword;
    /// For a route with long work, in place of Handle: the work, and what answers with its result.
    WorkResult (*Work)(const WebRequest&) = nullptr;
    std::function<WebAnswer(const WebRequest&, const WorkResult&)> Worked;
    /// A route that sets a password needs an access token, rather than creating an account.
    bool NeedsCaller = false;
  };

  static WebAnswer AnswerOf(const Json& json) { return {.Body = json.Dump()}; }
  static WebAnswer AnswerOf(WebAnswer answer) { return answer; }

  void OnInjected() override;
  void Receive(const WebRequest& request, const WebListener::Responder& respond);
  Task<> Serve(Route route, WebRequest request, WebListener::Responder respond);
  Task<WebAnswer> Checked(Route route, WebRequest request);
  Task<WebAnswer> Stretched(Route route, WebRequest request);
  Task<WebAnswer> Worked(Route route, WebRequest request);
  /// 0 if the call carries no valid access token.
  int CallerIdOf(const WebRequest& request) const;
  /// Why the caller may not call the route, if a "{user}" in it is somebody else, or nobody.
  std::optional<WebError> RefusalOf(const Route& route, const WebRequest& request) const;
  /// Whether a call that is held on its way reaches the server after the delay, rather than being cut meanwhile.
  Task<bool> ComesThrough(Seconds delay);
  WebAnswer Answer(const Route& route, const WebRequest& request, const NewPassword* password = nullptr,
                   const WorkResult* worked = nullptr);

  Inject<Settings> _settings;
  Inject<Store> _store;
  Inject<Faults> _faults;
  Inject<PasswordChecks> _passwords;
  std::shared_ptr<WebListener> _listener;
  std::vector<Route> _routes;
  /// Tells a stepped clock not to wait for the calls that were dropped.
  std::vector<std::shared_ptr<void>> _dropped;
  Scope _onTheirWay{this};

  /// The long works waiting, and the one under way: past a few, a call is asked to come again later.
  std::size_t _worksUnderWay = 0;
  /// Its thread takes one at a time.
  WorkQueue<> _works;
};

}  // namespace Plumtide::Server
