#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Callback.h"
#include "platform/core/Namespaces.h"

/// Keeps count of what is under way on sockets, in web calls and on background threads, so that whoever steps the
/// clock by hand can wait for it first, and a time limit never races the machine.
///
/// A WebSocket message counts until the other end has it, if that end is in this process. A web call or a handshake
/// counts until it has ended, unless the server says that it withholds the answer.
namespace Platform::Traffic {

/// Delivers Qt's events until nothing is under way. False if there still is something after `limit` of real time.
[[nodiscard]] bool Settle(std::chrono::milliseconds limit);

/// Counts as under way for as long as it exists. For work of another thread that needs no help from the main one.
class BackgroundWork {
 public:
  BackgroundWork();
  BackgroundWork(const BackgroundWork&) = delete;
  BackgroundWork& operator=(const BackgroundWork&) = delete;
  ~BackgroundWork();
};

/// The answer is withheld until the last copy of this is dropped.
using Hold = std::shared_ptr<void>;

/// For a server in this process that will answer a web call or a handshake late, or never. Takes the oldest one to
/// this port and path (any path, if empty) that is not withheld yet; null if it came from another process.
[[nodiscard]] Hold Withhold(int port, std::string_view path = "");

/// Runs the action on the main thread once Qt has delivered the events that wait now, without waiting for a frame, so
/// that long work can be done in turns between the sockets' events. It counts as under way until it has run.
void Soon(Action action);

/// Something on the main thread that waits for the network.
class Exchange {
 public:
  Exchange(const Exchange&) = delete;
  Exchange& operator=(const Exchange&) = delete;

  virtual bool IsUnderWay() const = 0;
  /// Whether the server has still to answer a request to this port and path.
  virtual bool Awaits(int port, std::string_view path) const = 0;

  bool IsWithheld() const { return !_hold.expired(); }

 protected:
  Exchange();
  ~Exchange();

 private:
  friend Hold Withhold(int port, std::string_view path);
  std::weak_ptr<void> _hold;
};

}  // namespace Platform::Traffic
