#pragma once

// Lets the frame codec read and write a WebSocket as a stream of bytes.

#include <deque>
#include <memory>
#include <span>
#include <string>

#include "net/connection/FrameReader.h"
#include "net/connection/IWebSocket.h"

namespace Nio {

struct ClientConfig;
class TcpClient;

/// Holds the WebSocket of one server. Nothing connects yet.
class Socket {
 public:
  /// The template's "<game_server>" and "<game_port>" are replaced. Without it, the URL is plain ws to the server.
  Socket(const std::string& server, int port, bool useWsTemplate, const std::string& wsTemplate,
         IWebSocketFactory& webSocketFactory);

  IWebSocket& WebSocket() const { return *_webSocket; }
  const Uri& Url() const { return _webSocket->Url(); }
  bool Connected() const { return _webSocket->IsConnected(); }
  std::optional<std::string> Error() const { return _webSocket->Error(); }

 private:
  std::shared_ptr<IWebSocket> _webSocket;
};

class Stream {
 public:
  virtual ~Stream() = default;

  /// Never waits. Returns how many bytes it has copied.
  virtual std::size_t Read(std::span<std::uint8_t> buffer) = 0;
  virtual void Write(ByteView buffer) = 0;
};

/// Each write is one WebSocket message.
class NetworkStream final : public Stream {
 public:
  explicit NetworkStream(TcpClient& client) : _client(client) {}

  std::size_t Read(std::span<std::uint8_t> buffer) override;
  void Write(ByteView buffer) override;

 private:
  TcpClient& _client;
};

/// Moves no data: encryption is the WebSocket's own.
class SslStream final : public Stream {
 public:
  std::size_t Read(std::span<std::uint8_t>) override { return 0; }
  void Write(ByteView) override {}
};

/// The channel of one connect attempt. `IsConnected` and `Write` are for any thread.
class TcpClient final : public IMessageChannel {
 public:
  TcpClient(bool useWsTemplate, const ClientConfig& config);

  void Connect() { _socket.WebSocket().Connect(); }
  void Close() { _socket.WebSocket().Close(); }
  const Uri& Url() const { return _socket.Url(); }
  std::optional<std::string> Error() const { return _socket.Error(); }
  const Socket& Client() const { return _socket; }
  Stream& GetStream() { return _stream; }

  bool IsConnected() const override { return _socket.Connected(); }
  /// Takes one more message from the socket first.
  std::size_t Available() override;
  std::size_t Read(std::span<std::uint8_t> buffer) override;
  void Write(ByteView bytes) override { _stream.Write(bytes); }
  void SkipRestOfMessage() override;

  bool Reconnecting = false;

 private:
  void ReadToBuffer();
  void Consume(std::size_t count);

  Socket _socket;
  NetworkStream _stream{*this};
  std::deque<Bytes> _readData;
  std::size_t _readDataLength = 0;
  /// In the first of `_readData`.
  std::size_t _currentChunkPos = 0;
};

}  // namespace Nio
