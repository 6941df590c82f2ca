#pragma once

#include <memory>

#include "net/connection/IMsgProcessor.h"
#include "platform/core/Bytes.h"

namespace Nio {
class NioClient;
struct SCompressedMsg;
}  // namespace Nio

namespace CV::Framework::PlatformNetClient {

class INetMessageContainer;

class INioMsgProcessor : public Nio::IMsgProcessor {
 public:
  /// The facade to unpack with. The previous one's worker must have ended.
  virtual void SetNioClient(Nio::NioClient& client) = 0;
};

/// Unpacks compressed messages and batches, and queues what comes out for the main thread. A batch is queued too,
/// after its messages.
class NioMsgProcessor : public INioMsgProcessor {
 public:
  explicit NioMsgProcessor(std::shared_ptr<INetMessageContainer> netMessageContainer)
      : _netMessageContainer(std::move(netMessageContainer)) {}

  void SetNioClient(Nio::NioClient& client) override { _client = &client; }
  void AddMsg(const Nio::MsgPtr& m) override;
  void AddMsgFirst(const Nio::MsgPtr& m) override;

 protected:
  virtual void OnAddMsg(const Nio::MsgPtr&) {}
  virtual void OnAddMsgFirst(const Nio::MsgPtr&) {}

 private:
  void Process(const Nio::MsgPtr& message);
  void Unpack(const Nio::SCompressedMsg& chunk);

  const std::shared_ptr<INetMessageContainer> _netMessageContainer;
  Nio::NioClient* _client = nullptr;
  Bytes _compressedData;
  // How deep the received message has nested so far, and how much it has unpacked to.
  int _depth = 0;
  std::int64_t _unpackedBytes = 0;
};

/// Also names each message on the engine's console.
class DefaultNioMsgProcessor final : public NioMsgProcessor {
 public:
  using NioMsgProcessor::NioMsgProcessor;

  void AddMsg(const Nio::MsgPtr& m) override;
  void AddMsgFirst(const Nio::MsgPtr& m) override;
};

}  // namespace CV::Framework::PlatformNetClient
