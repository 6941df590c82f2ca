#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Object.h"

namespace Nio {

using namespace Platform;

class NetworkPoint;
class Socket;

/// A way to get a point's messages from its socket. This base reads nothing.
class MsgReaderImpl : public Object {
 public:
  static std::string GetHostname(const Socket& socket);
  static int GetPort(const Socket& socket);

  virtual void Start() {}
  virtual void Stop() {}
  virtual void Run() {}
  virtual void Register(NetworkPoint&) {}
  virtual void OnDestroy() { Stop(); }
};

/// Decodes on the main thread as the socket's messages arrive, and turns its opening and closing into the point's
/// local messages. `Stop` is for any thread.
class MobileMsgReaderImpl final : public MsgReaderImpl {
 public:
  void Stop() override { _isListening = false; }
  void Run() override;
  void Register(NetworkPoint& point) override;

 private:
  void OnSocketBinaryMessageReceived();
  void OnSocketDisconnected(std::uint16_t code, const std::string& message);

  NetworkPoint* _point = nullptr;
  /// The subscriptions belong to the main thread, so a stop from the worker mutes them instead.
  std::atomic<bool> _isListening = false;
  Scope _subscriptions{this};
};

/// The reader that suits this platform.
class MsgReader {
 public:
  void Start() { _impl->Start(); }
  void Stop() { _impl->Stop(); }
  void Run() { _impl->Run(); }
  void Register(NetworkPoint& point) { _impl->Register(point); }
  void OnDestroy() { _impl->OnDestroy(); }

 private:
  const std::shared_ptr<MsgReaderImpl> _impl = Make<MobileMsgReaderImpl>();
};

}  // namespace Nio
