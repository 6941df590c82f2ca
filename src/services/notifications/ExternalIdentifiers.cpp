/*
 * Asks the web API which players hold this device's push id, and links the id to the current
 * player if the answer does not list them. The observer decides and the proxy makes the web calls,
 * and the two talk only through signals: a users request, its answer, then perhaps a link request.
 * A failed call is just logged, which ends the round until the client is loaded again. Within one
 * load the question is asked once, whether the push subscription is already there or comes later.
 */
#include "services/notifications/ExternalIdentifiers.h"

#include <algorithm>

#include "framework/core/logging/CVLog.h"
#include "framework/core/shared/UserSignals.h"
#include "platform/outside/PushService.h"
#include "services/notifications/Notification.h"

using CV::Framework::Notifications::Data::CorvaneApiExternalIdentifiers;
using CV::Framework::Notifications::PlatformClient::Messages::Sync::LoadedSync;
using CV::Framework::Notifications::Proxy::ExternalIdentifiersProxy;
using CV::Framework::Notifications::Proxy::ExternalIdentifiersRequest;
using CV::Framework::Notifications::Proxy::UsersByExternalIdentifiersRequest;
using CV::Framework::Notifications::Signals::GetUsersByExternalIdSuccessSignal;

namespace CV::Framework::Notifications {

void ExternalIdentifiersProxy::OnInitialize() {
  SignalSubscriber->Subscribe(_listening, [this](const ExternalIdentifiersRequest& request) {
    Link(request.Identifier.value_or(""), request.ApiExternalIdentifiers);
  });
  SignalSubscriber->Subscribe(_listening, [this](const UsersByExternalIdentifiersRequest& request) {
    GetUsers(request.Identifier.value_or(""), request.ApiExternalIdentifiers);
  });
}

// The identifier is taken by value because the coroutine goes on after the signal handler has
// returned, when the request may be gone.
Task<> ExternalIdentifiersProxy::GetUsers(std::string identifier, CorvaneApiExternalIdentifiers kind) {
  const auto reply = co_await GetRequest<UsersByExternalIdentifiersResponse>(
      fmt::format("externalidentifier/{0}/party/{1}/usernames", identifier, EnumName(kind)));
  // No signal is sent on failure: the observer would take one without names to mean that nobody
  // has the id, and would ask for a link.
  if (!reply.Succeeded() || !reply.Value) {
    co_return CVLog::Log(LogType::Notifications, "OnGetUsersByExternalIdentifiersRequestFailed result data NULL => " +
                                                     (reply.Error ? reply.Error->ToString() : std::string()));
  }
  CVLog::Log(LogType::Notifications, "{0} known: {1}", "OnGetUsersByExternalIdentifiersRequestSucceed",
             reply.Value->Known);
  GetUsersByExternalIdSuccessSignal signal;
  // Names are passed on only when the id is known; otherwise the signal carries none.
  if (reply.Value->Known) signal.Usernames = reply.Value->Usernames;
  SignalSender->Send(signal);
}

// The enumerator's name becomes part of the path, so renaming one changes the call: user 7 with
// oneSignal posts to users/7/externalIdentifiers/oneSignal.
Task<> ExternalIdentifiersProxy::Link(std::string identifier, CorvaneApiExternalIdentifiers kind) {
  const auto reply = co_await PostRequestWithToken<ExternalIdentifiersResponse>(
      fmt::format("users/{0}/externalIdentifiers/{1}", WebAuthInfo->UserId, EnumName(kind)),
      {{"identifier", identifier}, {"gameID", std::to_string(WebAuthInfo->GameId)}});
  if (!reply.Succeeded() || !reply.Value) {
    co_return CVLog::Log(LogType::Notifications, "OnExternalIdentifiersRequestFailed result data NULL => " +
                                                     (reply.Error ? reply.Error->ToString() : std::string()));
  }
  CVLog::Log(LogType::Notifications, "{0} result: {1}", "OnExternalIdentifiersRequestSucceed", reply.Value->Result);
}

}  // namespace CV::Framework::Notifications

namespace CV::Framework::Source::Observers {

void OneSignalExternalIdObserver::Initialize() {
  _messageSubscriber->Subscribe(this, &OneSignalExternalIdObserver::OnLoaded);
  _signalSubscriber->Subscribe(this, &OneSignalExternalIdObserver::OnUserIdentified);
  _signalSubscriber->Subscribe(this, &OneSignalExternalIdObserver::OnUsers);
}

// Mirrors Initialize, so a handler added there needs its line here. The push subscription is made
// in OnLoaded and goes with Detach.
void OneSignalExternalIdObserver::Dispose() {
  _messageSubscriber->Unsubscribe(this, &OneSignalExternalIdObserver::OnLoaded);
  _signalSubscriber->Unsubscribe(this, &OneSignalExternalIdObserver::OnUserIdentified);
  _signalSubscriber->Unsubscribe(this, &OneSignalExternalIdObserver::OnUsers);
  Detach();
}

// Clearing the flag lets each load ask again, even for an id that was asked about before.
void OneSignalExternalIdObserver::OnLoaded(const LoadedSync& /*sync*/) {
  _initialized = false;
  // Attached exactly once, however often the client is loaded.
  Detach();
  _push->SubscriptionChanged.Subscribe(
      _watchingPushes, [this](const Platform::PushSubscriptionState& current,
                              const Platform::PushSubscriptionState& /*previous*/) { OnSubscriptionChanged(current); });
  // A device that is already subscribed may report no change, so its present state is read too.
  // The flag is set before asking, so a change that follows does not ask twice.
  if (const auto state = _push->SubscriptionState(); state.IsSubscribed) {
    _initialized = true;
    AskForUsers(state.UserId);
  }
}

void OneSignalExternalIdObserver::OnUserIdentified(const UserIdentifiedSignal& signal) { _userName = signal.Username; }

void OneSignalExternalIdObserver::OnSubscriptionChanged(const Platform::PushSubscriptionState& current) {
  // A change without an id leaves the flag clear, so the later one that brings the id still asks.
  if (current.UserId.empty() || _initialized) return;
  _initialized = true;
  AskForUsers(current.UserId);
}

void OneSignalExternalIdObserver::AskForUsers(const std::string& userId) {
  // Kept because the answer carries only names, and OnUsers needs the id for the link request.
  _oneSignalUserId = userId;
  _signalSender->Send(UsersByExternalIdentifiersRequest{
      .Identifier = _oneSignalUserId, .ApiExternalIdentifiers = CorvaneApiExternalIdentifiers::oneSignal});
}

// A link is requested if there are no names, if the player's own name is not known yet, or if it
// is not in the list. The match is exact: with "p1" and "p2" listed, "p2" sends nothing, while
// "P2" or "p3" sends a request.
void OneSignalExternalIdObserver::OnUsers(const GetUsersByExternalIdSuccessSignal& signal) {
  const bool listed =
      signal.Usernames && _userName && std::ranges::find(*signal.Usernames, *_userName) != signal.Usernames->end();
  if (listed) return;
  _signalSender->Send(ExternalIdentifiersRequest{.Identifier = _oneSignalUserId,
                                                 .ApiExternalIdentifiers = CorvaneApiExternalIdentifiers::oneSignal});
}

void OneSignalExternalIdObserver::Detach() { _watchingPushes.Renew(); }

}  // namespace CV::Framework::Source::Observers
