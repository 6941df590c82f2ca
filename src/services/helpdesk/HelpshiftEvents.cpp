/*
 * Turns the help desk's callbacks into signals on the main thread and keeps the shared model in
 * step with them. The listener posts each callback to the frame loop, matches the event's name to
 * a type and sends a signal. Two observers start listening for those signals once the service
 * reports that it is initialized: one writes whether a conversation is open, the other writes the
 * unread count and runs the timer that asks for it. Both forget the former user's state when the
 * user changes, then ask for the conversation to be checked.
 */
#include "services/helpdesk/HelpshiftEvents.h"

#include <algorithm>

#include "framework/core/logging/CVLog.h"
#include "platform/core/FrameLoop.h"
#include "platform/reflection/TypeName.h"
#include "services/helpdesk/HelpshiftConfig.h"

using CV::Framework::Helpshift::Data::Events::HelpshiftConversationStatusEventData;
using CV::Framework::Helpshift::Data::Events::HelpshiftCsatSubmitEventData;
using CV::Framework::Helpshift::Data::Events::HelpshiftReceivedUnreadMessageCountEventData;
using CV::Framework::Helpshift::Signals::HelpshiftAuthenticationFailedSignal;
using CV::Framework::Helpshift::Signals::HelpshiftChangeUserSignal;
using CV::Framework::Helpshift::Signals::HelpshiftCheckConversationSignal;
using CV::Framework::Helpshift::Signals::HelpshiftRequestUnreadMessagesSignal;
using CV::Framework::Helpshift::Signals::HelpshiftServiceInitializedSignal;
using CV::Framework::Helpshift::Signals::HelpshiftUserCompletedSurveySignal;

namespace CV::Framework::Helpshift::Data::Events {

std::string HelpshiftEventData::ToString() const {
  return TypeNameOf(*this) + " :: " + (_data ? _data->Dump() : "null");
}

}  // namespace CV::Framework::Helpshift::Data::Events

namespace CV::Framework::Helpshift {
namespace {

/// The names that the help desk gives its events, for each type that the game hears.
constexpr std::pair<std::string_view, HelpshiftEventType> EventNames[]{
    {"widgetToggle", HelpshiftEventType::WidgetToggle},
    {"conversationStart", HelpshiftEventType::ConversationStart},
    {"messageAdd", HelpshiftEventType::MessageAdd},
    {"csatSubmit", HelpshiftEventType::CsatSubmit},
    {"conversationStatus", HelpshiftEventType::ConversationStatus},
    {"conversationEnd", HelpshiftEventType::ConversationEnd},
    {"conversationRejected", HelpshiftEventType::ConversationRejected},
    {"conversationResolved", HelpshiftEventType::ConversationResolved},
    {"conversationReopened", HelpshiftEventType::ConversationReopened},
    {"helpshiftSessionStarted", HelpshiftEventType::HelpshiftSessionStarted},
    {"helpshiftSessionEnded", HelpshiftEventType::HelpshiftSessionEnded},
    {"receivedUnreadMessageCount", HelpshiftEventType::ReceivedUnreadMessageCount},
    {"userAuthFailure", HelpshiftEventType::UserAuthFailure},
};

// Compares whole names, letter by letter without case: "MESSAGEADD" gives MessageAdd, while
// "message" gives nothing. The caller has to test the exact spelling itself where that matters.
std::optional<HelpshiftEventType> ParseIgnoringCase(std::string_view name) {
  for (const auto& [candidate, type] : EventNames) {
    if (std::ranges::equal(candidate, name, [](char a, char b) { return std::tolower(a) == std::tolower(b); })) {
      return type;
    }
  }
  return std::nullopt;
}

// Shared by both observers, so that the open flag is cleared and the polling is stopped by the
// same three events.
bool Closes(HelpshiftEventType type) {
  using enum HelpshiftEventType;
  return type == ConversationEnd || type == ConversationRejected || type == ConversationResolved;
}

}  // namespace

void HelpshiftListener::HandleHelpshiftEvent(const std::string& eventName, const Json& eventData) {
  // The name and the data are captured by value, because the caller's references may be gone by
  // the time the frame loop runs this.
  FrameLoop::Post({this, [this, eventName, eventData] { Handle(eventName, eventData); }});
}

// A failure reported here gets a signal of its own. An event named "userAuthFailure" comes through
// the other callback and goes out as a delegate signal instead.
void HelpshiftListener::AuthenticationFailedForUser(Platform::HelpDeskAuthFailure reason) {
  FrameLoop::Post({this, [this, reason] {
                     CVLog::Log(LogType::Helpshift, "Authentication failed. Reason : {0}", EnumName(reason));
                     _signalSender.Send(HelpshiftAuthenticationFailedSignal{.Reason = reason});
                   }});
}

Platform::IHelpDeskSdk::EventHandlers HelpshiftListener::AsEventHandlers() {
  return {.HandleEvent = {this, &HelpshiftListener::HandleHelpshiftEvent},
          .AuthenticationFailed = {this, &HelpshiftListener::AuthenticationFailedForUser}};
}

// A name ends in one of three ways: unknown in any case, it is logged as an error; known but
// spelled in another case, it is dropped; spelled exactly, it becomes one signal.
void HelpshiftListener::Handle(const std::string& eventName, const Json& eventData) {
  CVLog::Log(LogType::Helpshift, "HELPSHIFT :: Event received " + eventName + ", Data: " + eventData.Dump());
  const auto type = ParseIgnoringCase(eventName);
  if (!type) return CVLog::LogError(LogType::Helpshift, "Unknown help desk event {0}", eventName);
  // Another spelling of a known name is heard, and nothing comes of it.
  const bool exact = std::ranges::any_of(EventNames, [&](const auto& entry) { return entry.first == eventName; });
  if (!exact) return;
  // A finished survey goes out as its own signal and returns, so subscribers to the delegate
  // signal do not hear of it.
  if (*type == HelpshiftEventType::CsatSubmit) {
    HelpshiftUserCompletedSurveySignal signal;
    signal.Result = HelpshiftCsatSubmitEventData(eventData);
    return _signalSender.Send(signal);
  }
  _signalSender.Send(HelpshiftDelegateSignal{.EventType = *type, .Result = eventData});
}

void HelpshiftConversationStatusObserver::Initialize() {
  _signalSubscriber->Subscribe(_listening, [this](const HelpshiftServiceInitializedSignal&) { OnInitialized(); });
}

void HelpshiftConversationStatusObserver::OnInitialized() {
  _signalSubscriber->Subscribe(_listening, [this](const HelpshiftDelegateSignal& signal) { OnDelegate(signal); });
  _signalSubscriber->Subscribe(_listening, [this](const HelpshiftChangeUserSignal&) { OnUserChanged(); });
  // Sent after the subscriptions above, so that an event which the check brings about, even at
  // once, finds this observer listening.
  _signalSender->Send(HelpshiftCheckConversationSignal());
}

void HelpshiftConversationStatusObserver::OnDelegate(const HelpshiftDelegateSignal& signal) {
  using enum HelpshiftEventType;
  if (signal.EventType == ConversationStart) _model->IsConversationOpen = true;
  if (signal.EventType == ConversationStatus) {
    // This event states the outcome itself: {"open":true} opens the flag, and data without that
    // key reads as false and closes it.
    _model->IsConversationOpen = HelpshiftConversationStatusEventData(signal.Result).IsIssueOpen();
  }
  if (Closes(signal.EventType)) _model->IsConversationOpen = false;
}

void HelpshiftConversationStatusObserver::OnUserChanged() {
  // Cleared before the check is sent; the other way round, an answer that came during the sending
  // would be overwritten.
  _model->IsConversationOpen = false;
  _signalSender->Send(HelpshiftCheckConversationSignal());
}

void HelpshiftUnreadMessagesObserver::Initialize() {
  _signalSubscriber->Subscribe(_listening, [this](const HelpshiftServiceInitializedSignal&) { OnInitialized(); });
}

// Ends both the poll and the subscriptions, as a delegate signal heard later could start the poll
// again.
void HelpshiftUnreadMessagesObserver::Dispose() {
  StopTimer();
  _listening.Renew();
}

void HelpshiftUnreadMessagesObserver::OnInitialized() {
  // Without an interval the observer stays idle.
  if (_settings->UnreadMessagesPingInterval() < 1) return;
  _signalSubscriber->Subscribe(_listening, [this](const HelpshiftDelegateSignal& signal) { OnDelegate(signal); });
  _signalSubscriber->Subscribe(_listening, [this](const HelpshiftChangeUserSignal&) { OnUserChanged(); });
  _signalSender->Send(HelpshiftCheckConversationSignal());
}

// A conversation's start begins the polling and also asks at once. Its close stops the polling but
// leaves the last count standing; the count changes with the session's end, a new count or a
// change of user.
void HelpshiftUnreadMessagesObserver::OnDelegate(const HelpshiftDelegateSignal& signal) {
  using enum HelpshiftEventType;
  if (signal.EventType == ConversationStart) {
    StartTimer();
    RequestUnread();
  }
  if (Closes(signal.EventType)) StopTimer();
  if (signal.EventType == HelpshiftSessionEnded) _model->UnreadMessages = 0;
  if (signal.EventType == ReceivedUnreadMessageCount) {
    _model->UnreadMessages =
        static_cast<int>(HelpshiftReceivedUnreadMessageCountEventData(signal.Result).MessageCount());
  }
}

// Polling starts here without waiting for a conversation to begin. If it is already running, the
// timer goes on undisturbed.
void HelpshiftUnreadMessagesObserver::OnUserChanged() {
  _model->UnreadMessages = 0;
  _signalSender->Send(HelpshiftCheckConversationSignal());
  StartTimer();
}

void HelpshiftUnreadMessagesObserver::RequestUnread() {
  _signalSender->Send(HelpshiftRequestUnreadMessagesSignal{.IsAsync = _settings->UnreadMessagesRequestAsync()});
}

// Does nothing while a poll is active, so a second conversation start neither doubles the requests
// nor restarts the interval. The interval is at least 1 here, because the signals that lead to
// this method are subscribed to after that check. With 30, a request goes out every 30 seconds of
// unscaled time, whatever the game's time scale.
void HelpshiftUnreadMessagesObserver::StartTimer() {
  if (_active) return;
  _poll.Cancel();
  _poll = Every(Seconds(_settings->UnreadMessagesPingInterval()),
                {this, &HelpshiftUnreadMessagesObserver::RequestUnread}, TimeKind::Unscaled);
  _active = true;
}

// Can be called when nothing is polling. Clearing the flag lets a later start work again: after
// Clear the subscriptions still stand, so the next conversation start resumes the polling.
void HelpshiftUnreadMessagesObserver::StopTimer() {
  _active = false;
  _poll.Cancel();
}

}  // namespace CV::Framework::Helpshift
