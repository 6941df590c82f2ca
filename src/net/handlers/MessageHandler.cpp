/*
 * Gives handlers a fixed lifecycle in which a subclass's hook runs first and its subscription
 * changes after. Sync handlers subscribe to the client by message id.
 */
#include "net/handlers/MessageHandler.h"

namespace CV::Framework::Network::Handlers {

MessageHandler::MessageHandler(std::int16_t networkMessageId) : _networkMessageId(networkMessageId) {}

MessageHandler::~MessageHandler() = default;

void MessageHandler::Initialize() {
  // Runs before subscribing, so a handler is set up when its first message arrives.
  OnInitialize();
  Subscribe();
}

void MessageHandler::Dispose() {
  OnDispose();
  Unsubscribe();
}

INetClient& MessageHandler::NetClient() const { return *_netClient; }

IMessageSubscriber& MessageHandler::MessageSubscriber() const { return *_messageSubscriber; }

IMessageSyncSender& MessageHandler::MessageSyncSender() const { return *_messageSyncSender; }

void SyncHandler::Subscribe() { NetClient().Subscribe(NetworkMessageId(), this, &SyncHandler::Receive); }

void SyncHandler::Unsubscribe() { NetClient().Unsubscribe(NetworkMessageId(), this, &SyncHandler::Receive); }

}  // namespace CV::Framework::Network::Handlers
