/*
 * Supplies the engine adapter with one handler type per signal, nearly all of them aliases of
 * three templates that differ only in what they write. When a signal is handled, EventName gives
 * the literal fixed in the alias and FillData moves the chosen fields into the writer. No handler
 * stores anything between signals, and none takes constructor arguments. An alias alone reports
 * nothing: the handler also has to be added in PtdEngineAnalyticsAdapter::Subscribe.
 */
#pragma once

// The engine's custom events: the app-loading funnel again, and each step of signing in.

#include "accounts/login/LoginFunnelSignals.h"
#include "services/analytics/AnalyticsHandlers.h"
#include "services/analytics/AppLoadingSignals.h"
#include "services/analytics/FixedEventName.h"

namespace Plumtide::Services::Analytics::Handlers {

using CV::Framework::Analytics::FixedEventName;
using CV::Framework::Analytics::Engine::EngineAnalyticsHandler;
using CV::Framework::Analytics::EventParameters::IEngineEventParametersWriter;

/// An event with its name alone.
template <class TSignal, FixedEventName Name>
class PlainEngineHandler final : public EngineAnalyticsHandler<TSignal> {
  // Reads the name from the template argument, so no instance has to be told it. Two aliases over
  // one signal with different names would be two unrelated types, and both could be added.
  std::string EventName() const override { return Name.String(); }
  // Must still be overridden to fix the payload as empty. A field added to such a signal stays
  // unreported until its alias moves to another shape.
  void FillData(const TSignal& /*signal*/, IEngineEventParametersWriter& /*writer*/) override {}
};

/// The end of a step that can fail: whether it worked, how long it took, and why not. The reason is "error" from the
/// signal's `Error`, unless the event names it otherwise.
template <class TSignal, FixedEventName Name, auto ErrorField = &TSignal::Error, FixedEventName ErrorKey = "error">
class StepExitEngineHandler final : public EngineAnalyticsHandler<TSignal> {
  std::string EventName() const override { return Name.String(); }
  // The set of keys does not depend on the outcome: success, duration and the reason are written
  // each time. With Success true, Duration 2 and no error, the event holds success=true,
  // duration=2 and a reason made from a default Json.
  void FillData(const TSignal& signal, IEngineEventParametersWriter& writer) override {
    // Resolves the field through the pointer to member and binds by reference, so the error is not
    // copied here. For most exits this is signal.Error; for loginGameServerResponse it is
    // signal.ErrorInfo, reported as "errorInfo". The default pointer is not formed when another is
    // passed, so that signal needs no Error member.
    const auto& error = signal.*ErrorField;
    writer.AddParameter("success", signal.Success);
    writer.AddParameter("duration", signal.Duration);
    // The condition guards the dereference: *error is evaluated only when the field holds
    // something. Json() in the other branch keeps both results of the conditional the same type
    // and the key present.
    writer.AddParameter(ErrorKey.String(), error ? Json(*error) : Json());
  }
};

/// The end of a step that only takes time.
template <class TSignal, FixedEventName Name>
class DurationEngineHandler final : public EngineAnalyticsHandler<TSignal> {
  std::string EventName() const override { return Name.String(); }
  // For signals that offer a duration but no outcome. Moving such an alias to
  // StepExitEngineHandler would also require Success and an error field on its signal.
  void FillData(const TSignal& signal, IEngineEventParametersWriter& writer) override {
    writer.AddParameter("duration", signal.Duration);
  }
};

}  // namespace Plumtide::Services::Analytics::Handlers

namespace Plumtide::Services::Analytics::Handlers::AppLoading {

using AppLoadingSplashScreenEngineHandler =
    PlainEngineHandler<Signals::AppLoading::AppLoadingSplashScreenSignal, "appLoadingSplashScreen">;
using AppLoadingPreloadingScreenEngineHandler =
    PlainEngineHandler<Signals::AppLoading::AppLoadingPreloadingScreenSignal, "appLoadingPreloadingScreen">;
using AppLoadingLoginScreenEngineHandler =
    PlainEngineHandler<Signals::AppLoading::AppLoadingLoginScreenSignal, "appLoadingLoginScreen">;
using AppLoadingLoggedInEngineHandler =
    PlainEngineHandler<Signals::AppLoading::AppLoadingLoggedInSignal, "appLoadingLoggedIn">;
using AppLoadingClubhouseScreenEngineHandler =
    PlainEngineHandler<Signals::AppLoading::AppLoadingClubhouseScreenSignal, "appLoadingClubhouseScreen">;

}  // namespace Plumtide::Services::Analytics::Handlers::AppLoading

namespace Plumtide::Services::Analytics::Handlers::Login {

using CheckForStoredLoginCredentialsStateEntryEngineHandler =
    PlainEngineHandler<CV::Framework::Login2::Events::CheckForStoredLoginCredentialsStateEntryEventSignal,
                       "checkForStoredLoginCredentialsStateEntry">;
using ConnectToGameServerStateEntryEngineHandler =
    PlainEngineHandler<CV::Framework::Login2::Events::ConnectToGameServerStateEntryEventSignal,
                       "connectToGameServerStateEntry">;
using ConnectToGameServerStateExitEventHandler =
    StepExitEngineHandler<CV::Framework::Login2::Events::ConnectToGameServerStateExitEventSignal,
                          "connectToGameServerStateExit">;
using GameServerLoadedRequestEngineHandler =
    PlainEngineHandler<CV::Framework::Login2::Events::GameServerLoadedRequestEventSignal, "gameServerLoadedRequest">;
using GameServerLoadedResponseEngineHandler =
    DurationEngineHandler<CV::Framework::Login2::Events::GameServerLoadedResponseEventSignal,
                          "gameServerLoadedResponse">;
using InitializationStateEntryEngineHandler =
    PlainEngineHandler<CV::Framework::Login2::Events::InitializationStateEntryEventSignal, "initializationStateEntry">;
using LoginGameServerRequestEngineHandler =
    PlainEngineHandler<CV::Framework::Login2::Events::LoginGameServerRequestEventSignal, "loginGameServerRequest">;
using QueryParamsStateEntryEngineHandler =
    PlainEngineHandler<CV::Framework::Login2::Events::QueryParamsStateEntryEventSignal, "queryParamsStateEntry">;
using QueryParamsStateExitEngineHandler =
    DurationEngineHandler<CV::Framework::Login2::Events::QueryParamsStateExitEventSignal, "queryParamsStateExit">;
using QueryPlatformConfigStateEntryEngineHandler =
    PlainEngineHandler<CV::Framework::Login2::Events::QueryPlatformConfigStateEntryEventSignal,
                       "queryPlatformConfigStateEntry">;
using QueryPlatformConfigStateExitEngineHandler =
    StepExitEngineHandler<CV::Framework::Login2::Events::QueryPlatformConfigStateExitEventSignal,
                          "queryPlatformConfigStateExit">;
using QuerySuggestedRoomStateEntryEngineHandler =
    PlainEngineHandler<CV::Framework::Login2::Events::QuerySuggestedRoomStateEntryEventSignal,
                       "querySuggestedRoomStateEntry">;
using QuerySuggestedRoomStateExitEngineHandler =
    StepExitEngineHandler<CV::Framework::Login2::Events::QuerySuggestedRoomStateExitEventSignal,
                          "querySuggestedRoomStateExit">;
using SignedInWebEngineHandler =
    PlainEngineHandler<CV::Framework::Login2::Events::SignedInWebEventSignal, "signedInWeb">;
using WaitForSignInWebStateEntryEngineHandler =
    PlainEngineHandler<CV::Framework::Login2::Events::WaitForSignInWebStateEventSignalEntry,
                       "waitForSignInWebStateEntry">;

// The one event here that reports an enum, which the three templates have no conversion for. It is
// a plain class, so its event name sits in EventName and not in a template argument.
class LoginBeginEngineHandler final
    : public EngineAnalyticsHandler<CV::Framework::Login2::Events::LoginBeginEventSignal> {
  std::string EventName() const override { return "loginBegin"; }
  void FillData(const CV::Framework::Login2::Events::LoginBeginEventSignal& signal,
                IEngineEventParametersWriter& writer) override {
    // EnumName makes text of the enum value. Renaming a constant of that enum can therefore change
    // what is reported, even though this line stays the same.
    writer.AddParameter("loginMethod", EnumName(signal.LoginMethod));
  }
};

using LoginGameServerResponseEngineHandler =
    StepExitEngineHandler<CV::Framework::Login2::Events::LoginGameServerResponseEventSignal, "loginGameServerResponse",
                          &CV::Framework::Login2::Events::LoginGameServerResponseEventSignal::ErrorInfo, "errorInfo">;

}  // namespace Plumtide::Services::Analytics::Handlers::Login
