#pragma once

#include <ios>
#include <memory>
#include <mutex>

#include "net/connection/FrameReader.h"

namespace Nio {

class TcpClient;

/// A failure to move bytes, as opposed to a fault in a message.
using IOException = std::ios_base::failure;

/// Between the channel of one socket and the messages that travel on it. Sending and `isConnected` are for any
/// thread; all else belongs to the main thread.
class Connection {
 public:
  explicit Connection(std::shared_ptr<const IMsgFactory> factory) : _msgf(factory), _reader(std::move(factory)) {}

  /// One decode pass, which completes one frame at most.
  MsgPtr read();

  /// Collects the message's frame. Nothing of it stays behind if it cannot be encoded.
  void send(Msg& msg, bool flush = false);
  /// Writes the collected frames as one WebSocket message. Without a connected socket it keeps them.
  void flushOutputBuffer();

  TcpClient* getChannel() const { return _channel.get(); }
  /// Discards whatever was half read or not yet written.
  void setChannel(std::shared_ptr<TcpClient> channel);
  void close();
  bool isConnected() const;
  const IMsgFactory& getMsgFactory() const { return *_msgf; }

 private:
  void Encode(Msg& msg);
  void EncodeAfterFlush(Msg& msg);

  const std::shared_ptr<const IMsgFactory> _msgf;
  FrameReader _reader;

  /// Guards the output buffer, and the channel against a change while another thread writes to it.
  mutable std::recursive_mutex _outputMutex;
  std::shared_ptr<TcpClient> _channel;
  ByteBuffer _outputBuffer{FrameReader::BufferSize};
};

}  // namespace Nio
