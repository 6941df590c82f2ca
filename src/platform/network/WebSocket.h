#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Bytes.h"
#include "platform/core/Event.h"
#include "platform/network/Uri.h"
#include "platform/reflection/Describe.h"

class QWebSocket;

namespace Platform {

enum class WebSocketState { New, Connecting, Open, Closing, Closed };
DESCRIBE_ENUM(WebSocketState, New, Connecting, Open, Closing, Closed)

/// One end of one WebSocket connection (ws, or wss over TLS 1.2), without compression.
///
/// `Send` and `State` are for any thread. All else belongs to the main thread, and so do the events, which are never
/// raised from inside a call. Destroying the object cuts the connection without an event.
class WebSocket final : public Object {
 public:
  static constexpr std::uint16_t NormalClosure = 1000;
  static constexpr std::uint16_t AbnormalClosure = 1006;

  WebSocket();
  /// Takes over a connection that a WebSocketServer has accepted.
  explicit WebSocket(std::unique_ptr<QWebSocket> accepted);
  ~WebSocket() override;

  void Open(const Uri& url, const std::string& subprotocol);
  /// What has been sent so far still goes out.
  void Close(std::uint16_t code = NormalClosure, const std::string& reason = "");
  /// Cuts the connection as a failing network would.
  void Abort();

  /// Sends one binary message, in the order of the calls. Dropped unless the socket is open.
  void Send(ByteView message);
  void SendText(const std::string& message);

  WebSocketState State() const;
  /// The bytes of the messages sent that the peer has yet to take. On the socket's own thread.
  std::uint64_t Unsent();
  /// A message or frame above this size ends the connection. It starts at the size that the game server may send.
  void SetLargestMessage(std::uint64_t bytes);

  Event<> Opened;
  Event<Bytes> BinaryReceived;
  Event<std::string> TextReceived;
  /// With what went wrong. `Closed` follows.
  Event<std::string> Failed;
  /// With the close code and the reason. Raised once, also for a connection that never opened.
  Event<std::uint16_t, std::string> Closed;

 private:
  class End;
  std::unique_ptr<End> _end;
};

}  // namespace Platform
