#pragma once

#include <string>

#include "framework/core/Namespaces.h"
#include "platform/core/Event.h"
#include "platform/reflection/Describe.h"

namespace CV::Framework::Core::ApplicationInfo {

enum class SessionState { Stopped, Started, Paused, Resumed };
DESCRIBE_ENUM(SessionState, Stopped, Started, Paused, Resumed)

/// The app's session, which names the log files and tags the analytics events.
/// What a change of the session says.
struct SessionChange {
  SessionState State = SessionState::Stopped;
  std::string SessionId;
  bool SessionIdChanged = false;
};

class ISessionInfo {
 public:
  virtual ~ISessionInfo() = default;

  /// A signed 64-bit number in decimal.
  virtual const std::string& SessionId() const = 0;
  virtual SessionState GetSessionState() const = 0;
  virtual void ChangeState(SessionState sessionState, std::string sessionId) = 0;

  /// Raised only for a change.
  Event<SessionChange> SessionStateChanged;
};

/// Starts out stopped, with a random id.
class SessionInfo final : public ISessionInfo {
 public:
  DESCRIBE_BASES(SessionInfo, ISessionInfo)

  SessionInfo();

  const std::string& SessionId() const override { return _sessionId; }
  SessionState GetSessionState() const override { return _sessionState; }
  void ChangeState(SessionState sessionState, std::string sessionId) override;

 private:
  std::string _sessionId;
  SessionState _sessionState = SessionState::Stopped;
};

}  // namespace CV::Framework::Core::ApplicationInfo
