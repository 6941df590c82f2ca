#pragma once

#include <optional>
#include <string>

#include "framework/core/Namespaces.h"
#include "platform/reflection/Describe.h"

namespace CV::Framework::Analytics {

using EventText = std::optional<std::string>;

}  // namespace CV::Framework::Analytics

namespace CV::Framework::Analytics::UserSession::Delivery {

/// One analytics event for the game server.
struct EventDto {
  DESCRIBE(EventDto, (), (EventName, EventType, EventSubType, EventSubSubType, EventClientData))
  bool operator==(const EventDto&) const = default;

  EventText EventName;
  EventText EventType;
  EventText EventSubType;
  EventText EventSubSubType;
  /// A JSON object of further parameters.
  EventText EventClientData;
};

class INetworkMessageTransmitter {
 public:
  virtual ~INetworkMessageTransmitter() = default;
  virtual void Enqueue(EventDto eventDto) = 0;
};

}  // namespace CV::Framework::Analytics::UserSession::Delivery
