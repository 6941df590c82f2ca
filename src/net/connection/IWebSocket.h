#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Bytes.h"
#include "platform/core/Event.h"
#include "platform/network/Uri.h"

namespace Nio {

using namespace Platform;

/// One connect attempt's socket, as the connection sees it. `IsConnected` and `Send` are for any thread; all else,
/// the events too, belongs to the main thread.
class IWebSocket {
 public:
  virtual ~IWebSocket() = default;

  virtual const Uri& Url() const = 0;
  /// Open, and without an error.
  virtual bool IsConnected() const = 0;
  /// The latest error or close text.
  virtual std::optional<std::string> Error() const = 0;

  virtual const Event<>& ConnectedEvent() const = 0;
  /// With the close code and the reason.
  virtual const Event<std::uint16_t, std::string>& DisconnectedEvent() const = 0;
  virtual const Event<Bytes>& BinaryReceivedEvent() const = 0;
  virtual const Event<std::string>& MessageReceivedEvent() const = 0;
  virtual const Event<std::string>& ErrorEvent() const = 0;

  virtual void Connect() = 0;
  virtual void Close() = 0;
  virtual void Send(ByteView buffer) = 0;
  /// Takes the oldest binary message. They are all kept until they are taken.
  virtual std::optional<Bytes> Recv() = 0;
  /// Raises BinaryReceivedEvent again for each message that has not been taken, for a late subscriber.
  virtual void FlushMessages() = 0;
};

class IWebSocketFactory {
 public:
  virtual ~IWebSocketFactory() = default;
  virtual std::shared_ptr<IWebSocket> Create(const Uri& url) = 0;
};

}  // namespace Nio
