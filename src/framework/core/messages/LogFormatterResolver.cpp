/*
 * Looks up a formatter along a signal's types, from the most specific on, and falls back to the
 * default.
 */
#include "framework/core/messages/LogFormatterResolver.h"

#include "platform/core/OrderedMap.h"

namespace CV::Framework::Network::Messages::LogFormatter {

std::optional<std::string> LogFormatterResolver::Resolve(const AnySignal& signal) const {
  for (const SignalType::Base& base : signal.Type().SpecificFirst) {
    const auto* formatter = Find(_formatters, base.Type);
    // A null entry is passed over like a missing one. A formatter that returns no text still ends
    // the search.
    if (formatter != nullptr && *formatter) return (*formatter)->Format(signal);
  }
  return _defaultFormatter->Format(signal);
}

void LogFormatterResolver::SetDefaultFormatter(std::shared_ptr<const ILogFormatter> formatter) {
  if (formatter) _defaultFormatter = std::move(formatter);
}

void LogFormatterResolver::SetFormatter(TypeId type, std::shared_ptr<const ILogFormatter> formatter) {
  _formatters[type] = std::move(formatter);
}

}  // namespace CV::Framework::Network::Messages::LogFormatter
