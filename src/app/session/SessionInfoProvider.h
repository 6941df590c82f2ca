#pragma once

// Tells the game server when the player's session begins, pauses and goes on.

#include <string>

#include "framework/core/messages/Message.h"

namespace Platform {
class Container;
}

namespace CV::Framework::SessionInfoProvider::Network::Messages {

/// The session has started or is resumed.
struct SessionUpdateNotify : MessageNotify {
  DESCRIBE(SessionUpdateNotify, (MessageNotify), (SessionId))
  std::string SessionId;
};

/// The session is paused or has stopped.
struct SessionPauseNotify : MessageNotify {
  DESCRIBE(SessionPauseNotify, (MessageNotify), (SessionId))
  std::string SessionId;
};

}  // namespace CV::Framework::SessionInfoProvider::Network::Messages

namespace CV::Framework::SessionInfoProvider {

/// Binds what mirrors the analytics session into ISessionInfo, and what reports its changes while connected.
struct SessionInfoProviderInstaller {
  static void InstallBindings(Container& container);
};

/// Binds the handlers that tell the server of the session's changes.
void BindSessionInfoHandlers(Container& container);

}  // namespace CV::Framework::SessionInfoProvider
