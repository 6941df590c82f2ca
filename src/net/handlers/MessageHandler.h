#pragma once

// The bases of the handlers, each of which translates one wire message to or from the message bus. One that only
// copies fields is declared (see CopyHandler.h); one that decides something is a class:
//
//   class ScoreSyncHandler final : public PlatformSyncHandler<ScoreSync, SScoreMsg, S_SCORE> {
//     void Handle(const SScoreMsg& message) override {
//       if (message.points > 0) Send({.Points = message.points});
//     }
//   };
//
//   class RenameNotifyHandler final : public PlatformNotifyHandler<RenameNotify, CRenameMsg, C_RENAME> {
//     void Handle(const RenameNotify& notify) override {
//       const auto message = GetMessage();
//       message->name = Trimmed(notify.Name);
//       Send(message);
//     }
//   };
//
//   using LeaveNotifyHandler = EmptyNotifyHandler<LeaveNotify, C_LEAVE>;
//
// A feature lists its handlers once, in the table that it hands to HandlerInstaller.

#include <cstdint>
#include <memory>
#include <utility>

#include "framework/core/messages/MessageBus.h"
#include "net/client/INetClient.h"
#include "platform/container/Inject.h"

namespace CV::Framework::Network::Handlers {

/// Listens from its container's start to its end.
class MessageHandler : public Object, public IInitializable, public IDisposable {
 public:
  ~MessageHandler() override;

  void Initialize() final;
  void Dispose() final;
  std::int16_t NetworkMessageId() const { return _networkMessageId; }

 protected:
  explicit MessageHandler(std::int16_t networkMessageId);

  virtual void OnInitialize() {}
  virtual void OnDispose() {}
  virtual void Subscribe() = 0;
  virtual void Unsubscribe() = 0;

  INetClient& NetClient() const;
  IMessageSubscriber& MessageSubscriber() const;
  IMessageSyncSender& MessageSyncSender() const;

 private:
  std::int16_t _networkMessageId;
  Inject<INetClient> _netClient;
  Inject<IMessageSubscriber> _messageSubscriber;
  Inject<IMessageSyncSender> _messageSyncSender;
};

/// The part of a sync handler that does not depend on its types.
class SyncHandler : public MessageHandler {
 protected:
  using MessageHandler::MessageHandler;

  virtual void Receive(const Nio::Msg& message) = 0;

 private:
  void Subscribe() final;
  void Unsubscribe() final;
};

}  // namespace CV::Framework::Network::Handlers

namespace CV::Framework::PlatformNetClient::Handlers {

/// Turns a wire message into any number of syncs, of any types.
template <class TNetworkMessage, std::int16_t Id>
class PlatformMultipleSyncHandler : public Network::Handlers::SyncHandler {
 public:
  PlatformMultipleSyncHandler() : SyncHandler(Id) {}

 protected:
  virtual void Handle(const TNetworkMessage& message) = 0;

  template <class TMessage>
  std::unique_ptr<TMessage> GetMessage() {
    return MessageSyncSender().template GetMessage<TMessage>();
  }

  /// Takes a sync, or one from GetMessage.
  template <class TMessage>
  void Send(TMessage&& sync) {
    MessageSyncSender().Send(std::forward<TMessage>(sync));
  }

 private:
  void Receive(const Nio::Msg& message) final { Handle(dynamic_cast<const TNetworkMessage&>(message)); }
};

/// Turns a wire message into a sync.
template <InFamily<IMessageSync> TMessage, class TNetworkMessage, std::int16_t Id>
class PlatformSyncHandler : public PlatformMultipleSyncHandler<TNetworkMessage, Id> {
 protected:
  std::unique_ptr<TMessage> GetMessage() { return this->MessageSyncSender().template GetMessage<TMessage>(); }

  void Send(const TMessage& sync) { this->MessageSyncSender().Send(sync); }

  // A template, so that braces always mean the sync itself.
  template <class Pooled>
  void Send(std::unique_ptr<Pooled> sync) {
    this->MessageSyncSender().Send(std::move(sync));
  }
};

/// Turns a notify into a wire message.
template <InFamily<IMessageNotify> TMessage, class TNetworkMessage, std::int16_t Id>
class PlatformNotifyHandler : public Network::Handlers::MessageHandler {
 public:
  PlatformNotifyHandler() : MessageHandler(Id) {}

 protected:
  virtual void Handle(const TMessage& notify) = 0;

  std::shared_ptr<TNetworkMessage> GetMessage() { return NetClient().template GetMessageFromPool<TNetworkMessage>(Id); }
  void Send(Nio::MsgPtr message) { NetClient().Send(std::move(message)); }

 private:
  void Subscribe() final { MessageSubscriber().Subscribe(this, &PlatformNotifyHandler::Handle); }
  void Unsubscribe() final { MessageSubscriber().Unsubscribe(this, &PlatformNotifyHandler::Handle); }
};

/// Sends a blank sync for each wire message of the id, whatever its body.
template <InFamily<EmptyMessageSync> TMessage, std::int16_t Id>
class EmptySyncHandler : public PlatformSyncHandler<TMessage, Nio::Msg, Id> {
  void Handle(const Nio::Msg&) override { this->Send(TMessage()); }
};

/// Sends a blank wire message of the id for each notify.
template <InFamily<EmptyMessageNotify> TMessage, std::int16_t Id>
class EmptyNotifyHandler : public PlatformNotifyHandler<TMessage, Nio::Msg, Id> {
  void Handle(const TMessage&) override { this->Send(this->GetMessage()); }
};

}  // namespace CV::Framework::PlatformNetClient::Handlers
