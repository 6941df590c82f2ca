#pragma once

#include "accounts/messages/LoginMessages.h"
#include "framework/core/messages/MessageBus.h"
#include "framework/core/time/ServerTime.h"
#include "platform/container/Inject.h"
#include "platform/container/Lifecycle.h"

namespace CV::Framework::Login {

/// Sets the server's clock at each sign-in.
class ServerTimeSynchronizer final : public Object, public IInitializable {
 public:
  void Initialize() override {
    _messageSubscriber->Subscribe(
        this, [this](const PlatformClient::Messages::Sync::LoginOkSync& sync) { _serverTime->Sync(sync.ServerTime); });
  }

 private:
  Inject<IMessageSubscriber> _messageSubscriber;
  Inject<IServerTime> _serverTime;
};

}  // namespace CV::Framework::Login
