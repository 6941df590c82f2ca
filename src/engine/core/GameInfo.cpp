/*
 * Mirrors the server's version messages into a reactive property, which screens can watch, and
 * reads the client's version from the application on request.
 */
#include "engine/core/GameInfo.h"

#include "engine/connection/ServerBusMessages.h"
#include "framework/core/messages/MessageBus.h"
#include "platform/host/Application.h"

using Plumtide::PlatformClient::Messages::Sync::Common::ServerVersionSync;

namespace Plumtide::Engine {

void GameInfo::Initialize() {
  // A message without a version sets the property back to empty text.
  _messageSubscriber->Subscribe(this,
                                [this](const ServerVersionSync& sync) { ServerVersion = sync.Version.value_or(""); });
}

std::string GameInfo::GameVersion() { return Application::Version(); }

}  // namespace Plumtide::Engine
