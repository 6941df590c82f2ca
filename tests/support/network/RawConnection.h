#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace Testing {

/// A plain TCP connection to a port of the loopback address, for a test that writes its own bytes, as an attacker
/// would. Its waits deliver Qt's events, so a server on this thread is served meanwhile, and end after real time.
class RawConnection {
 public:
  explicit RawConnection(int port);
  ~RawConnection();

  /// False if it could not be written in time.
  bool Send(const std::string& bytes);
  /// What has arrived so far.
  const std::string& Received();
  /// Takes nothing more of what arrives, as a caller who never reads its answers.
  void StopReading();
  bool IsClosed();

  /// Delivers the events that have come so far.
  static void Pump();
  /// False if the condition still did not hold when the time was up.
  static bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit);

 private:
  struct Socket;
  std::unique_ptr<Socket> _socket;
};

}  // namespace Testing
