#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"
#include "platform/json/Json.h"
#include "platform/reflection/Describe.h"

namespace Platform {

enum class AnalyticsSessionState { Stopped, Started, Paused, Resumed };

/// The analytics service: its view of who is playing and in which session, and the events that it collects.
class IEngineAnalytics {
 public:
  using EventData = std::optional<OrderedMap<std::string, Json>>;

  virtual ~IEngineAnalytics() = default;

  /// Stays the same for one installation.
  virtual std::string UserId() const = 0;
  virtual std::int64_t SessionId() const = 0;
  virtual AnalyticsSessionState SessionState() const = 0;
  virtual void CustomEvent(const std::string& name, const EventData& data) = 0;

  /// Raised after the state has changed, which may have begun a new session.
  Event<> SessionStateChanged;
};

/// Stands in for the service: each run is one session, and nothing leaves the machine.
class LocalEngineAnalytics final : public Object, public IEngineAnalytics {
 public:
  DESCRIBE_BASES(LocalEngineAnalytics, IEngineAnalytics)

  explicit LocalEngineAnalytics(const Event<bool>& pauseChanged);

  std::string UserId() const override;
  std::int64_t SessionId() const override { return _sessionId; }
  AnalyticsSessionState SessionState() const override { return _state; }
  void CustomEvent(const std::string& name, const EventData& data) override { EventReported.Raise(name, data); }

  Event<std::string, EventData> EventReported;

 private:
  void OnPauseChanged(bool paused);

  std::int64_t _sessionId;
  AnalyticsSessionState _state = AnalyticsSessionState::Started;
};

}  // namespace Platform
