#pragma once

#include "framework/core/messages/MessageBus.h"
#include "net/client/INetClient.h"
#include "platform/container/Inject.h"

namespace CV::Framework::Network::Mappers {

/// Like a MessageHandler, but it makes its subscriptions itself, so it may serve any number of messages.
class MessageMapper : public Object, public IInitializable, public IDisposable {
 public:
  void Initialize() override { Init(); }
  virtual void Init() { Subscribe(); }
  void Dispose() override { Unsubscribe(); }

 protected:
  virtual void Subscribe() = 0;
  virtual void Unsubscribe() = 0;
};

}  // namespace CV::Framework::Network::Mappers

namespace CV::Framework::PlatformNetClient::Mappers {

class PlatformNotifyMapper : public Network::Mappers::MessageMapper {
 protected:
  Inject<IMessageSubscriber> MessageSubscriber;
};

class PlatformSyncMapper : public Network::Mappers::MessageMapper {
 protected:
  Inject<INetClient> Client;
  Inject<IMessageSyncSender> MessageSyncSender;
};

}  // namespace CV::Framework::PlatformNetClient::Mappers
