/*
 * Turns signals into named engine events: three class templates cover the common payload shapes,
 * and the aliases bind a signal type and a literal event name to one of them at compile time. A
 * handler gives its base two things, the name through EventName and the payload through FillData,
 * which copies fields from the signal into the writer. The handlers keep no state of their own, so
 * nothing carries over from one signal to the next. The start of a login has a class of its own
 * because its payload fits none of the templates.
 */
#pragma once

// The engine's custom events: the app-loading funnel again, and each step of signing in.

#include "accounts/login/LoginFunnelSignals.h"
#include "services/analytics/AnalyticsHandlers.h"
#include "services/analytics/AppLoadingSignals.h"
#include "services/analytics/FixedEventName.h"

namespace Plumtide::Services::Analytics {

using CV::Framework::Analytics::FixedEventName;
using CV::Framework::Analytics::IEngineEventParametersWriter;
namespace Login = CV::Framework::Login;

/// An event with its name alone.
template <class TSignal, FixedEventName Name>
class PlainEngineHandler final : public CV::Framework::Analytics::EngineAnalyticsHandler<TSignal> {
  // The name is a template argument and so part of the type: the same signal with another name
  // makes a separate handler. Changing the literal in an alias changes the event that is reported.
  std::string EventName() const override { return Name.String(); }
  // Empty on purpose: fields that the signal may carry are not reported by this shape.
  void FillData(const TSignal& /*signal*/, IEngineEventParametersWriter& /*writer*/) override {}
};

/// The end of a step that can fail: whether it worked, how long it took, and why not. The reason is "error" from the
/// signal's `Error`, unless the event names it otherwise.
template <class TSignal, FixedEventName Name, auto ErrorField = &TSignal::Error, FixedEventName ErrorKey = "error">
class StepExitEngineHandler final : public CV::Framework::Analytics::EngineAnalyticsHandler<TSignal> {
  std::string EventName() const override { return Name.String(); }
  // Writes the same three keys whether the step worked or not. A signal with Success false,
  // Duration 3 and Error "timeout" gives success=false, duration=3 and error="timeout".
  void FillData(const TSignal& signal, IEngineEventParametersWriter& writer) override {
    // ErrorField is a pointer to member, so each alias picks its field at compile time. The
    // default &TSignal::Error is only formed when no field is given, which lets a signal with a
    // differently named field do without an Error member.
    const auto& error = signal.*ErrorField;
    writer.AddParameter("success", signal.Success);
    writer.AddParameter("duration", signal.Duration);
    // The test must come before the dereference, since a step that worked may have no error. The
    // key is still written then, with a default Json as its value.
    writer.AddParameter(ErrorKey.String(), error ? Json(*error) : Json());
  }
};

/// The end of a step that only takes time.
template <class TSignal, FixedEventName Name>
class DurationEngineHandler final : public CV::Framework::Analytics::EngineAnalyticsHandler<TSignal> {
  std::string EventName() const override { return Name.String(); }
  // Needs nothing from the signal but Duration, so a signal without Success or an error field fits
  // here and would not compile with StepExitEngineHandler.
  void FillData(const TSignal& signal, IEngineEventParametersWriter& writer) override {
    writer.AddParameter("duration", signal.Duration);
  }
};

using AppLoadingSplashScreenEngineHandler =
    PlainEngineHandler<Engine::Tracking::AppLoadingSplashScreenSignal, "appLoadingSplashScreen">;
using AppLoadingPreloadingScreenEngineHandler =
    PlainEngineHandler<Engine::Tracking::AppLoadingPreloadingScreenSignal, "appLoadingPreloadingScreen">;
using AppLoadingLoginScreenEngineHandler =
    PlainEngineHandler<Engine::Tracking::AppLoadingLoginScreenSignal, "appLoadingLoginScreen">;
using AppLoadingLoggedInEngineHandler =
    PlainEngineHandler<Engine::Tracking::AppLoadingLoggedInSignal, "appLoadingLoggedIn">;
using AppLoadingClubhouseScreenEngineHandler =
    PlainEngineHandler<Engine::Tracking::AppLoadingClubhouseScreenSignal, "appLoadingClubhouseScreen">;

using CheckForStoredLoginCredentialsStateEntryEngineHandler =
    PlainEngineHandler<Login::CheckForStoredLoginCredentialsStateEntryEventSignal,
                       "checkForStoredLoginCredentialsStateEntry">;
using ConnectToGameServerStateEntryEngineHandler =
    PlainEngineHandler<Login::ConnectToGameServerStateEntryEventSignal, "connectToGameServerStateEntry">;
using ConnectToGameServerStateExitEventHandler =
    StepExitEngineHandler<Login::ConnectToGameServerStateExitEventSignal, "connectToGameServerStateExit">;
using GameServerLoadedRequestEngineHandler =
    PlainEngineHandler<Login::GameServerLoadedRequestEventSignal, "gameServerLoadedRequest">;
using GameServerLoadedResponseEngineHandler =
    DurationEngineHandler<Login::GameServerLoadedResponseEventSignal, "gameServerLoadedResponse">;
using InitializationStateEntryEngineHandler =
    PlainEngineHandler<Login::InitializationStateEntryEventSignal, "initializationStateEntry">;
using LoginGameServerRequestEngineHandler =
    PlainEngineHandler<Login::LoginGameServerRequestEventSignal, "loginGameServerRequest">;
using QueryParamsStateEntryEngineHandler =
    PlainEngineHandler<Login::QueryParamsStateEntryEventSignal, "queryParamsStateEntry">;
using QueryParamsStateExitEngineHandler =
    DurationEngineHandler<Login::QueryParamsStateExitEventSignal, "queryParamsStateExit">;
using QueryPlatformConfigStateEntryEngineHandler =
    PlainEngineHandler<Login::QueryPlatformConfigStateEntryEventSignal, "queryPlatformConfigStateEntry">;
using QueryPlatformConfigStateExitEngineHandler =
    StepExitEngineHandler<Login::QueryPlatformConfigStateExitEventSignal, "queryPlatformConfigStateExit">;
using QuerySuggestedRoomStateEntryEngineHandler =
    PlainEngineHandler<Login::QuerySuggestedRoomStateEntryEventSignal, "querySuggestedRoomStateEntry">;
using QuerySuggestedRoomStateExitEngineHandler =
    StepExitEngineHandler<Login::QuerySuggestedRoomStateExitEventSignal, "querySuggestedRoomStateExit">;
using SignedInWebEngineHandler = PlainEngineHandler<Login::SignedInWebEventSignal, "signedInWeb">;
using WaitForSignInWebStateEntryEngineHandler =
    PlainEngineHandler<Login::WaitForSignInWebStateEventSignalEntry, "waitForSignInWebStateEntry">;

// Written out by hand because its one parameter is an enum that has to be turned into text first.
class LoginBeginEngineHandler final
    : public CV::Framework::Analytics::EngineAnalyticsHandler<Login::LoginBeginEventSignal> {
  std::string EventName() const override { return "loginBegin"; }
  void FillData(const Login::LoginBeginEventSignal& signal, IEngineEventParametersWriter& writer) override {
    // Goes through EnumName, so the reported text depends on the enum's own names and not on a
    // table kept here.
    writer.AddParameter("loginMethod", EnumName(signal.LoginMethod));
  }
};

using LoginGameServerResponseEngineHandler =
    StepExitEngineHandler<Login::LoginGameServerResponseEventSignal, "loginGameServerResponse",
                          &Login::LoginGameServerResponseEventSignal::ErrorInfo, "errorInfo">;

}  // namespace Plumtide::Services::Analytics
