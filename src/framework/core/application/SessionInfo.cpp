/*
 * Holds the session's id and state, and raises one event when a call changes either or both.
 */
#include "framework/core/application/SessionInfo.h"

#include "platform/crypto/Crypto.h"

namespace CV::Framework::Core::ApplicationInfo {

SessionInfo::SessionInfo() : _sessionId(std::to_string(Crypto::RandomInt64())) {}

void SessionInfo::ChangeState(SessionState sessionState, std::string sessionId) {
  const bool idChanged = std::exchange(_sessionId, sessionId) != sessionId;
  const bool stateChanged = std::exchange(_sessionState, sessionState) != sessionState;
  // Both exchanges have run by now, so a listener that asks the session already reads the new
  // values. Repeating the current pair raises nothing.
  if (idChanged || stateChanged)
    SessionStateChanged.Raise({.State = sessionState, .SessionId = sessionId, .SessionIdChanged = idChanged});
}

}  // namespace CV::Framework::Core::ApplicationInfo
