#pragma once

#include <memory>

#include "net/connection/GSConnection.h"

namespace Nio {

struct SCompressedMsg;

/// The facade of one connection to the game server. Each connect has a new one.
class NioClient : public Object {
 public:
  /// Of a compressed message, both packed and unpacked.
  static constexpr std::int32_t LongestCompressedMsg = 32 << 20;

  NioClient(std::shared_ptr<INetworkConfig> networkConfig, std::shared_ptr<const IMsgFactory> msgFactory,
            std::shared_ptr<IMsgProcessor> msgProcessor, std::shared_ptr<IRoutineManager> routineManager,
            std::shared_ptr<IWebSocketFactory> webSocketFactory);
  ~NioClient() override;

  /// Ends when the first attempt has, and has then made the processor the connection's listener.
  Routine StartConnection(int connectNumber, Action callbackAfterMaxTries);
  Routine Init(int connectNumber, Action callbackAfterMaxTries);

  void SendMsg(Msg& msg) { _sender->sendMsg(msg); }
  void AddMsgFirst(const MsgPtr& m);
  GSConnection& Sender() const { return *_sender; }

  /// Adds a chunk to those before it. After the last one, the message inside goes to `AddMsgFirst`; one that is
  /// malformed is dropped with a warning. Returns what the caller passes back with the next chunk.
  static Bytes ProcessCompressedMsg(NioClient& client, const SCompressedMsg& chunk, Bytes compressedData);

 private:
  const std::shared_ptr<IMsgProcessor> _msgProcessor;
  const std::shared_ptr<GSConnection> _sender;
};

}  // namespace Nio
