#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/core/Time.h"

namespace Plumtide::Server {

/// Lets a test make the server misbehave. Each order holds for the next message of its kind, in either direction,
/// or for the next call of its route, such as "POST login".
///
/// A request of the game server that is delayed reaches its module late; one that is dropped, never. A call of the web
/// API that is dropped is neither served nor answered; one that is delayed is served at once and answered late, unless
/// the delay holds the call itself (`DelayCall`). What is held on its way to the server is lost with its connection,
/// and with the server.
class Faults {
 public:
  using Target = std::variant<int, std::string>;

  struct Fault {
    bool Dropped = false;
    std::optional<Seconds> Delay;
    std::optional<int> Refusal;
    /// For a call of the web API: the delay holds the call before the server serves it, rather than its answer.
    bool HoldsTheCall = false;
  };

  void Drop(const Target& target) { _orders[target].push_back({.Dropped = true}); }
  void Delay(const Target& target, Seconds delay) { _orders[target].push_back({.Delay = delay}); }
  /// Holds the next call of this route on its way, before the server serves it, as `Delay` holds a request of the
  /// game server. A call whose connection is cut meanwhile is never served.
  void DelayCall(const std::string& route, Seconds delay) {
    _orders[route].push_back({.Delay = delay, .HoldsTheCall = true});
  }
  /// A request changes nothing, and is answered with this status of its own, or of HTTP.
  void Refuse(const Target& target, int status) { _orders[target].push_back({.Refusal = status}); }

  /// Whether an order for this target waits for its message or call.
  bool IsPending(const Target& target) const {
    const auto orders = _orders.find(target);
    return orders != _orders.end() && !orders->second.empty();
  }

  Fault Take(const Target& target) {
    const auto orders = _orders.find(target);
    if (orders == _orders.end() || orders->second.empty()) return {};
    const Fault fault = orders->second.front();
    orders->second.pop_front();
    return fault;
  }

 private:
  std::map<Target, std::deque<Fault>> _orders;
};

}  // namespace Plumtide::Server
