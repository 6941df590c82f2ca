/*
 * Queues analytics events and passes them to the game server one per tick. Initialize takes up the
 * events that an earlier run left in a file, and Save writes the queue back there at a pause or at
 * the end, one JSON object a line. Absent texts are stored as empty ones, and blank texts become
 * absent again just before sending. The functions at the end bind the queue and the mapping onto
 * the wire message.
 */
#include "services/analytics/NetworkMessageTransmitter.h"

#include "framework/core/logging/CVLog.h"
#include "net/handlers/CopyHandler.h"
#include "net/handlers/HandlerInstaller.h"
#include "platform/json/JsonMapping.h"
#include "platform/storage/Files.h"
#include "platform/text/Strings.h"
#include "protocol/common/SessionCommands.h"
#include "services/analytics/AnalyticsAdapter.h"

using CV::Framework::Analytics::UserSession::Network::Messages::UserSessionEventNotify;
using CV::Framework::PlatformNetClient::Handlers::Copy;
using CV::Framework::PlatformNetClient::Handlers::CopyNotifyHandler;
using CV::Framework::PlatformNetClient::Mappers::BindHandlers;
using CV::Framework::SharedModels::Login::LoginState;

namespace CV::Framework::Analytics::UserSession::Network::Handlers {

using SessionEvent = UserSessionEventNotify;

using UserSessionEventNotifyHandler =
    CopyNotifyHandler<SessionEvent, Nio::CUserSessionEvent, Nio::Protocol::C_USER_SESSION_EVENT,
                      Copy<&SessionEvent::EventName, &Nio::CUserSessionEvent::eventName>,
                      Copy<&SessionEvent::EventType, &Nio::CUserSessionEvent::eventType>,
                      Copy<&SessionEvent::EventSubType, &Nio::CUserSessionEvent::eventSubType>,
                      Copy<&SessionEvent::EventSubSubType, &Nio::CUserSessionEvent::eventSubSubType>,
                      Copy<&SessionEvent::EventClientData, &Nio::CUserSessionEvent::eventClientData>>;

}  // namespace CV::Framework::Analytics::UserSession::Network::Handlers

namespace CV::Framework::Analytics::UserSession::Delivery {
namespace {

// JSON escapes line breaks inside texts, so the line break added here can only mean the end of an
// event.
std::string ToLine(EventDto event) {
  ForEachMember(event, [](std::string_view, EventText& text) { text = text.value_or(""); });
  return ToJson(event).Dump() + '\n';
}

EventDto WithoutBlanks(EventDto event) {
  ForEachMember(event, [](std::string_view, EventText& text) {
    if (text && IsBlank(*text)) text.reset();
  });
  return event;
}

}  // namespace

void NetworkMessageTransmitter::Initialize() {
  const std::optional<std::string> stored = Files::TryRead(_file);
  if (!stored) return;
  for (const std::string& line : Split(*stored, '\n')) {
    if (IsBlank(line)) continue;
    // The try stands inside the loop, so a damaged line costs only its own event.
    try {
      Enqueue(FromJson<EventDto>(Json::Parse(line)));
    } catch (const JsonError& error) {
      CVLog::LogWarning(LogType::AnalyticsSystem, "Skipping an unreadable stored event: {0}", error.what());
    }
  }
  // Deleted only after its events are in the queue, from where the next Save stores those still
  // unsent.
  Files::Delete(_file);
}

void NetworkMessageTransmitter::Tick() {
  // Events raised before the player is signed in stay queued in their order until this state is
  // reached.
  if (_queue.empty() || *_loginModel->State() != LoginState::SignedInGameServerIdle) return;
  const UserSessionEventNotify notify{{}, WithoutBlanks(std::move(_queue.front()))};
  // The event leaves the queue before it is sent, so a later Save no longer stores it.
  _queue.pop_front();
  _notifySender->Send(notify);
}

void NetworkMessageTransmitter::Save() const {
  // A file from an earlier pause must go once the queue has drained. If three events were stored
  // and then sent after the pause, leaving the file would send them again at the next start.
  if (_queue.empty()) {
    Files::Delete(_file);
    return;
  }
  std::string lines;
  // The queue is only copied, not emptied, because after a pause the game goes on sending from it.
  for (const EventDto& event : _queue) lines += ToLine(event);
  try {
    Files::Write(_file, lines);
  } catch (const std::filesystem::filesystem_error& error) {
    // A failed write is logged and goes no further, so the pause or the shutdown carries on.
    CVLog::LogError(LogType::AnalyticsSystem, "Could not store the queued events: {0}", error.what());
  }
}

}  // namespace CV::Framework::Analytics::UserSession::Delivery

namespace CV::Framework::Analytics::UserSession {

void UserSessionAnalyticsInstaller::InstallBindings(Container& container) {
  container.Bind<Delivery::NetworkMessageTransmitter>();
}

void BindUserSessionHandlers(Container& container) {
  BindHandlers<Network::Handlers::UserSessionEventNotifyHandler>(container);
}

}  // namespace CV::Framework::Analytics::UserSession
