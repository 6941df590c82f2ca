/*
 * Queues events from any thread and posts them over HTTP in batches. Send starts a Drain through
 * the frame loop unless one is under way, and Drain then takes and posts batch after batch until
 * the queue is empty. The mutex guards the queue and the draining flag together, and is held only
 * briefly, never during encoding or a request.
 */
#include "framework/core/logging/remote/Sender.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/EngineLog.h"
#include "platform/core/FrameLoop.h"
#include "platform/reflection/LogText.h"
#include "platform/text/Encoding.h"
#include "platform/text/Strings.h"

namespace CV::Framework::Core::Logger::Strategies::Loggly {
namespace {

constexpr std::string_view SingleEventEndpointFormat = "https://{}/inputs/{}";
constexpr std::string_view BulkEndpointFormat = "https://{}/bulk/{}";

// Blank and repeated tags are dropped and the order is kept: " a ", "b", "a" gives "a,b". An empty
// list gives an empty text, for which BuildRequest sets no header, unlike a missing list.
std::string TagHeaderOf(const LogglyConfig& config) {
  if (!config.Tags) return "client";
  std::vector<std::string> tags;
  for (const std::string& given : *config.Tags) {
    const std::string_view tag = Trim(given);
    if (!tag.empty() && std::ranges::find(tags, tag) == tags.end()) tags.emplace_back(tag);
  }
  return Join(tags, ",");
}

}  // namespace

std::string LogglyConfig::SingleEventEndpoint() const {
  return fmt::format(SingleEventEndpointFormat, Host, PercentEncode(Token));
}

std::string LogglyConfig::BulkEndpoint() const { return fmt::format(BulkEndpointFormat, Host, PercentEncode(Token)); }

// The tags are made from the member, as the parameter has been moved from by then. This needs
// `_logglyConfig` to stay declared before `_tags`.
Sender::Sender(LogglyConfig logglyConfig) : _logglyConfig(std::move(logglyConfig)), _tags(TagHeaderOf(_logglyConfig)) {
  if (IsBlank(_logglyConfig.Token)) throw std::invalid_argument("Token is null or empty");
  if (IsBlank(_logglyConfig.Host)) throw std::invalid_argument("Url is null or empty");
}

void Sender::SetLimits(int maxEventSize, int batchSplitThreshold) {
  if (maxEventSize < 1) throw std::invalid_argument("Event size must be > 0");
  if (maxEventSize > LogglyMaxEventSize) throw std::invalid_argument("The maximum allowed event size is 1MB");
  if (batchSplitThreshold < 0) throw std::invalid_argument("Batch split threshold can't be negative");
  // A batch is closed only once it reaches the threshold, so its events can total the threshold
  // less one plus a whole event. With events of 1,000,000 bytes, the highest threshold allowed is
  // 4,000,001. The sum is made in 64 bits so that it cannot overflow.
  if (std::int64_t{maxEventSize} + batchSplitThreshold - 1 > LogglyMaxBatchSize) {
    throw std::invalid_argument("Batch split threshold is too big");
  }
  _maxEventSize = maxEventSize;
  _batchSplitThreshold = batchSplitThreshold;
}

void Sender::Send(LogEvent event) {
  const std::scoped_lock lock(_mutex);
  _eventQueue.push_back(std::move(event));
  // Not before the frame is over, so that all of its events share a request.
  if (!std::exchange(_isDraining, true)) FrameLoop::Post({_scope, [this] { Drain(_scope, *this); }});
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the owner is the sender's own scope
Task<> Sender::Drain(Lifetime owner, Sender& sender) {
  while (sender.KeepsDraining()) {
    try {
      const HttpResponse response = co_await Http::Send(owner, sender.BuildRequest(sender.TakeBatch()));
      if (!response.Succeeded()) EngineLog::Warning(response.Error);
    } catch (const std::exception& error) {
      // The token is looked for in its percent-encoded form, as that is how the endpoints contain
      // it. The loop then goes on with the next batch.
      EngineLog::Warning(Replace(error.what(), PercentEncode(sender._logglyConfig.Token), SecretMask));
    }
  }
}

// The check and the flag change under one lock. Otherwise Send could add an event after the check,
// see draining still on and start nothing, and the event would wait until a later Send.
bool Sender::KeepsDraining() {
  const std::scoped_lock lock(_mutex);
  _isDraining = !_eventQueue.empty();
  return _isDraining;
}

// Takes at least one event, as Drain calls it only when the queue has some and nothing else
// removes them. The event that reaches the threshold is still included, so a threshold of 0 gives
// batches of one.
std::vector<std::string> Sender::TakeBatch() {
  std::vector<std::string> events;
  std::size_t size = 0;
  while (const auto event = TakeEvent()) {
    size += events.emplace_back(event->ToUrlEncodedContent(_maxEventSize)).size();
    if (size >= _batchSplitThreshold) break;
  }
  return events;
}

std::optional<LogEvent> Sender::TakeEvent() {
  const std::scoped_lock lock(_mutex);
  if (_eventQueue.empty()) return std::nullopt;
  LogEvent event = std::move(_eventQueue.front());
  _eventQueue.pop_front();
  return event;
}

HttpRequest Sender::BuildRequest(const std::vector<std::string>& events) const {
  // The bulk endpoint gets one event per line, which works because form encoding leaves no raw
  // line breaks in an event.
  HttpRequest request{
      .Address = events.size() == 1 ? _logglyConfig.SingleEventEndpoint() : _logglyConfig.BulkEndpoint(),
      .Method = "POST",
      .Headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
      .Body = ToBytes(Join(events, "\n"))};
  if (!_tags.empty()) request.Headers.Set("X-LOGGLY-TAG", _tags);
  return request;
}

void Sender::LogSendingRequest(const HttpRequest& request) const {
  const std::string address = Replace(request.Address.Text(), PercentEncode(_logglyConfig.Token), SecretMask);
  EngineLog::Info(
      fmt::format("[LOGGLY] Sending request. {} {}\nTEXT:\n{}", request.Method, address, ToText(request.Body)));
}

void Sender::LogSendingResult(const HttpResponse& response) {
  const std::string text = ToText(response.Body);
  if (response.Succeeded()) return EngineLog::Info("[LOGGLY] Sending completed successfully. Response text: " + text);
  EngineLog::Error(
      fmt::format("[LOGGLY] Sending failed. Network error: {}, HTTP error: {}, Error: {}, Response text: {}",
                  response.IsNetworkError, response.IsHttpError(), response.Error, text));
}

}  // namespace CV::Framework::Core::Logger::Strategies::Loggly
