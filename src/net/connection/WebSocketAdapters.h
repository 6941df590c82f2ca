#pragma once

#include <atomic>
#include <deque>

#include "framework/core/Namespaces.h"
#include "net/connection/IWebSocket.h"

namespace Platform {
class WebSocket;
}
namespace CV::Framework::Core::Signals {
class ISignalSender;
}  // namespace CV::Framework::Core::Signals

namespace CV::Framework::PlatformNetClient::WebSocket {

/// An IWebSocket over the platform's. The two kinds differ in how they report an error and a close.
class WebSocketAdapter : public Object, public Nio::IWebSocket {
 public:
  const Uri& Url() const override { return _url; }
  bool IsConnected() const override;
  std::optional<std::string> Error() const override { return _error; }

  const Event<>& ConnectedEvent() const override { return _connected; }
  const Event<std::uint16_t, std::string>& DisconnectedEvent() const override { return _disconnected; }
  const Event<Bytes>& BinaryReceivedEvent() const override { return _binaryReceived; }
  const Event<std::string>& MessageReceivedEvent() const override { return _messageReceived; }
  const Event<std::string>& ErrorEvent() const override { return _errorReported; }

  void Connect() override;
  void Close() override;
  void Send(ByteView buffer) override;
  std::optional<Bytes> Recv() override;
  void FlushMessages() override;

 protected:
  /// Throws `std::invalid_argument` unless the scheme is ws or wss.
  WebSocketAdapter(Uri url, std::shared_ptr<ISignalSender> signalSender);

  virtual void OnError(const std::string& message) = 0;
  virtual void OnClosed(std::uint16_t code, const std::string& reason);
  virtual void LogFlush(std::size_t count) const = 0;

  void SetError(std::optional<std::string> error);
  void ReportError(const std::string& error);
  void ReportDisconnect(std::uint16_t code, const std::string& reason);

 private:
  void OnOpened();
  void OnBinary(const Bytes& message);

  const Uri _url;
  const std::shared_ptr<ISignalSender> _signalSender;
  std::shared_ptr<Platform::WebSocket> _socket;
  std::deque<Bytes> _messages;
  std::optional<std::string> _error;
  /// Says of `_error` what other threads need to know.
  std::atomic<bool> _hasError = false;

  Event<> _connected;
  Event<std::uint16_t, std::string> _disconnected;
  Event<Bytes> _binaryReceived;
  Event<std::string> _messageReceived;
  Event<std::string> _errorReported;
};

/// The one in use. Only the close reports the drop, and it also counts as an error.
class WebSocketLibClient final : public WebSocketAdapter {
 public:
  WebSocketLibClient(Uri url, std::shared_ptr<ISignalSender> signalSender);

 private:
  void OnError(const std::string& message) override;
  void OnClosed(std::uint16_t code, const std::string& reason) override;
  void LogFlush(std::size_t count) const override;
};

/// An error reports the drop at once, with code 0, and the close reports it again.
class AltHttpWebSocket final : public WebSocketAdapter {
 public:
  AltHttpWebSocket(Uri url, std::shared_ptr<ISignalSender> signalSender);

 private:
  void OnError(const std::string& message) override;
  void LogFlush(std::size_t count) const override;
};

}  // namespace CV::Framework::PlatformNetClient::WebSocket
