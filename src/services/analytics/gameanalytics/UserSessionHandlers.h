/*
 * Builds user-session events whose identity is a name and up to three levels of type, with the
 * payload written separately. A shared base adds the time and session to the payload, and the
 * derived handlers supply the identity. For app loading the identity is fixed at compile time,
 * while for mails it is taken from the signal during FillData and kept in the handler until the
 * getters read it.
 */
#pragma once

// The game's own user-session events: the app-loading funnel and the read mails. Each carries the time and the
// session, which the tutorial's milestones do not.

#include "framework/core/application/SessionInfo.h"
#include "services/analytics/AnalyticsHandlers.h"
#include "services/analytics/AppLoadingSignals.h"
#include "services/analytics/FixedEventName.h"
#include "social/inbox/signals/MailReadAnalyticSignal.h"

namespace Plumtide::Services::Analytics::Handlers {

using CV::Framework::Analytics::EventText;
using CV::Framework::Analytics::FixedEventName;
using CV::Framework::Analytics::EventParameters::IUserSessionEventParametersWriter;
using CV::Framework::Analytics::UserSession::UserSessionAnalyticsHandler;
using CV::Framework::Analytics::UserSession::Delivery::INetworkMessageTransmitter;
using CV::Framework::Core::ApplicationInfo::ISessionInfo;

// Common base for events that carry the time and the session. A derived class that overrides
// FillData has to call this one, or both parameters are lost.
template <class TSignal>
class PtdUserSessionAnalyticsHandler : public UserSessionAnalyticsHandler<TSignal> {
 public:
  // The transmitter goes on to the framework's base; the session info is held by reference and
  // must outlive the handler.
  PtdUserSessionAnalyticsHandler(INetworkMessageTransmitter& transmitter, const ISessionInfo& sessionInfo)
      : UserSessionAnalyticsHandler<TSignal>(transmitter), _sessionInfo(sessionInfo) {}

 protected:
  void FillData(const TSignal& /*signal*/, IUserSessionEventParametersWriter& writer) override {
    // Read when the event is filled, so it is the time of handling and not a time carried by the
    // signal.
    writer.AddParameter("UserUtcDateTime", Time::UtcNow());
    // Asked for afresh with each event, so a session id that changes while the game runs is picked
    // up.
    writer.AddParameter("SessionId", _sessionInfo.SessionId());
  }

 private:
  const ISessionInfo& _sessionInfo;
};

}  // namespace Plumtide::Services::Analytics::Handlers

namespace Plumtide::Services::Analytics::Handlers::AppLoading {

/// One mark of the funnel from the start to the clubhouse, named by its type.
template <class TSignal, FixedEventName Type>
class AppLoadingUserSessionAnalyticsHandler final : public PtdUserSessionAnalyticsHandler<TSignal> {
 public:
  using PtdUserSessionAnalyticsHandler<TSignal>::PtdUserSessionAnalyticsHandler;

 private:
  EventText EventName() const override { return "appLoading"; }
  // The marks share the name "appLoading" and differ only here, for example "appLoading" with type
  // "appLoadingSplashScreen".
  EventText EventType() const override { return Type.String(); }
  EventText EventSubType() const override { return {}; }
  EventText EventSubSubType() const override { return {}; }
};

using AppLoadingSplashScreenHandler =
    AppLoadingUserSessionAnalyticsHandler<Signals::AppLoading::AppLoadingSplashScreenSignal, "appLoadingSplashScreen">;
using AppLoadingPreloadingScreenHandler =
    AppLoadingUserSessionAnalyticsHandler<Signals::AppLoading::AppLoadingPreloadingScreenSignal,
                                          "appLoadingPreloadingScreen">;
using AppLoadingLoginScreenHandler =
    AppLoadingUserSessionAnalyticsHandler<Signals::AppLoading::AppLoadingLoginScreenSignal, "appLoadingLoginScreen">;
using AppLoadingLoggedInHandler =
    AppLoadingUserSessionAnalyticsHandler<Signals::AppLoading::AppLoadingLoggedInSignal, "appLoadingLoggedIn">;
using AppLoadingClubhouseScreenHandler =
    AppLoadingUserSessionAnalyticsHandler<Signals::AppLoading::AppLoadingClubhouseScreenSignal,
                                          "appLoadingClubhouseScreen">;

}  // namespace Plumtide::Services::Analytics::Handlers::AppLoading

namespace Plumtide::Engine::Tracking::Handlers::Inbox {

using CV::Framework::Analytics::EventText;
using CV::Framework::Analytics::EventParameters::IUserSessionEventParametersWriter;
using Services::Analytics::Signals::Inbox::MailReadAnalyticSignal;

/// The mail's id, and the name of its type.
class MailReadAnalyticsHandler final
    : public Services::Analytics::Handlers::PtdUserSessionAnalyticsHandler<MailReadAnalyticSignal> {
 public:
  using PtdUserSessionAnalyticsHandler::PtdUserSessionAnalyticsHandler;

 private:
  EventText EventName() const override { return "mailbox"; }
  EventText EventType() const override { return "readMail"; }
  // Returns what FillData stored, so it is right for a signal only after FillData has run for it.
  // Before the first signal it is empty.
  EventText EventSubType() const override { return _subType; }
  EventText EventSubSubType() const override { return _subSubType; }

  void FillData(const MailReadAnalyticSignal& signal, IUserSessionEventParametersWriter& writer) override {
    // The override replaces the base's version, so this call is what puts UserUtcDateTime and
    // SessionId into the event.
    PtdUserSessionAnalyticsHandler::FillData(signal, writer);
    // The mail is identified in the event's sub types and not in its parameters: a MailId of 42
    // gives the sub type "42".
    _subType = std::to_string(signal.MailId);
    _subSubType = EnumName(signal.MailType);
  }

  // Overwritten by each signal, so the handler describes one mail at a time.
  std::string _subType;
  std::string _subSubType;
};

}  // namespace Plumtide::Engine::Tracking::Handlers::Inbox
