#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/logging/remote/SendingStrategies.h"
#include "platform/network/Http.h"

namespace CV::Framework::Core::Logger::Strategies::Loggly {

struct LogglyConfig {
  std::string SingleEventEndpoint() const;
  std::string BulkEndpoint() const;

  /// The service's input host, with a port if it needs one.
  std::string Host;
  std::string Token;
  /// Without a list, events are tagged "client".
  std::optional<std::vector<std::string>> Tags;
};

/// Posts events to the remote log service, in batches, from the main thread. A batch that fails is dropped.
class Sender final : public ISender {
 public:
  static constexpr int LogglyMaxEventSize = 1'000'000;
  static constexpr int LogglyMaxBatchSize = 5'000'000;
  static constexpr int DefaultMaxEventSize = 128'000;
  static constexpr int DefaultMaxBatchSize = 512'000;

  /// Throws `std::invalid_argument` without a token or a host.
  explicit Sender(LogglyConfig logglyConfig);

  /// In bytes. Throws `std::invalid_argument` for limits that the service would refuse.
  void SetLimits(int maxEventSize, int batchSplitThreshold);
  void Send(LogEvent event) override;

  // For finding out why events do not arrive. They write to the console only, so they cause no further events.
  void LogSendingRequest(const HttpRequest& request) const;
  static void LogSendingResult(const HttpResponse& response);

 private:
  static Task<> Drain(Lifetime owner, Sender& sender);
  /// False, with the draining ended, once the queue is empty.
  bool KeepsDraining();
  std::vector<std::string> TakeBatch();
  std::optional<LogEvent> TakeEvent();
  HttpRequest BuildRequest(const std::vector<std::string>& events) const;

  const LogglyConfig _logglyConfig;
  const std::string _tags;
  std::size_t _batchSplitThreshold = DefaultMaxBatchSize;
  std::size_t _maxEventSize = DefaultMaxEventSize;

  std::mutex _mutex;
  std::deque<LogEvent> _eventQueue;
  bool _isDraining = false;

  Scope _scope;
};

}  // namespace CV::Framework::Core::Logger::Strategies::Loggly
