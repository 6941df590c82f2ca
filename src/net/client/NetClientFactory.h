/*
 * Makes the connection facades of one game and keeps the parts that outlast them. A received
 * message goes from the facade to the shared processor, which puts it into the shared queue, and
 * the net client polls that queue through the receiver. The processor and the message factory are
 * made on first request and then kept, while each GetClient call makes a new facade and points the
 * processor at it.
 */
#pragma once

#include <concepts>
#include <memory>
#include <span>

#include "net/client/NetMessageProcessor.h"
#include "net/client/NioMsgProcessor.h"
#include "net/connection/NioClient.h"
#include "platform/container/Inject.h"

namespace CV::Framework::PlatformNetClient {

using CommandNames = std::span<const Nio::CommandName>;

/// What the net client needs of one game. All facades share the processors and the message factory.
class INetClientFactory {
 public:
  virtual ~INetClientFactory() = default;

  /// A new facade.
  virtual std::shared_ptr<Nio::NioClient> GetClient(std::shared_ptr<Nio::INetworkConfig> config) = 0;
  virtual INetMessageReceiver& GetMessageReceiver() = 0;
  virtual std::shared_ptr<const Nio::IMsgFactory> GetMessageFactory() = 0;
  virtual std::shared_ptr<INioMsgProcessor> GetNioMessageProcessor() = 0;
  /// The game's own commands.
  virtual CommandNames GetConstants() const = 0;
  virtual CommandNames GetCommonConstants() const = 0;
};

/// A game derives from this, and gives its facade, its message factory and its command names.
template <std::derived_from<Nio::NioClient> TClient>
class NetClientFactory : public Object, public INetClientFactory {
 public:
  DESCRIBE_BASES(NetClientFactory, INetClientFactory)

  std::shared_ptr<Nio::NioClient> GetClient(std::shared_ptr<Nio::INetworkConfig> config) override {
    // Evaluating the arguments also creates _nioMsgProcessor if need be, which the next line
    // relies on. CreateClient must not return null, as the result is dereferenced.
    std::shared_ptr<TClient> client = CreateClient(GetNioMessageProcessor(), GetMessageFactory(), std::move(config));
    // The processor is given a reference and no share in ownership, so the caller has to keep the
    // returned facade alive while messages are being unpacked.
    _nioMsgProcessor->SetNioClient(*client);
    return client;
  }

  INetMessageReceiver& GetMessageReceiver() override { return *_netMessageProcessor; }

  std::shared_ptr<const Nio::IMsgFactory> GetMessageFactory() override {
    // Made here and not in a constructor, because a virtual call from the base constructor would
    // not reach the derived class.
    if (!_msgFactory) _msgFactory = CreateMsgFactory();
    return _msgFactory;
  }

  std::shared_ptr<INioMsgProcessor> GetNioMessageProcessor() override {
    if (!_nioMsgProcessor) _nioMsgProcessor = CreateMsgProcessor(GetMessageProcessor());
    return _nioMsgProcessor;
  }

  CommandNames GetCommonConstants() const override { return Nio::Protocol::consts(); }

 protected:
  const std::shared_ptr<NetMessageProcessor>& GetMessageProcessor() const { return _netMessageProcessor; }

  virtual std::shared_ptr<TClient> CreateClient(std::shared_ptr<Nio::IMsgProcessor> msgProcessor,
                                                std::shared_ptr<const Nio::IMsgFactory> msgFactory,
                                                std::shared_ptr<Nio::INetworkConfig> connectionConfig) = 0;
  virtual std::shared_ptr<const Nio::IMsgFactory> CreateMsgFactory() = 0;
  // Override this to put another processor between connection and queue. It has to pass its
  // messages to the given container, or the receiver will never raise them.
  virtual std::shared_ptr<INioMsgProcessor> CreateMsgProcessor(std::shared_ptr<INetMessageContainer> container) {
    return std::make_shared<NioMsgProcessor>(std::move(container));
  }

  // Not used by this class; they are here for the derived factory to build its facades with.
  Inject<Nio::IRoutineManager> RoutineManager;
  Inject<Nio::IWebSocketFactory> WebSocketFactory;

 private:
  // Const because NetClient subscribes to it once, when injected; a replacement would have no
  // listener.
  const std::shared_ptr<NetMessageProcessor> _netMessageProcessor = std::make_shared<NetMessageProcessor>();
  std::shared_ptr<const Nio::IMsgFactory> _msgFactory;
  std::shared_ptr<INioMsgProcessor> _nioMsgProcessor;
};

}  // namespace CV::Framework::PlatformNetClient
