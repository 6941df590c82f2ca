/*
 * Turns signals into log text by type name, with full JSON, collapsed JSON or none.
 */
#include "framework/core/messages/LogFormatters.h"

namespace CV::Framework::Network::Messages::LogFormatter {

std::optional<std::string> DefaultLogFormatter::Format(const AnySignal& signal) const {
  const std::string_view name = signal.Type().Id.Name();
  // A failure to serialize becomes the logged text, so that logging a signal does not fail its
  // caller.
  try {
    return fmt::format("{} {}", name, signal.ToJson());
  } catch (const std::exception& error) {
    return fmt::format("Exception during serialization of {0}: {1}", name, error.what());
  }
}

std::optional<std::string> NameOnlyLogFormatter::Format(const AnySignal& signal) const {
  return std::string(signal.Type().Id.Name());
}

// No value, unlike an empty string, tells the bus to write no line.
std::optional<std::string> EmptyFormatter::Format(const AnySignal&) const { return std::nullopt; }

}  // namespace CV::Framework::Network::Messages::LogFormatter

namespace Plumtide::Scenes::Project::LogFormatters {

std::optional<std::string> CollectionCollapsedLogFormatter::Format(const AnySignal& signal) const {
  // The converter is passed along so that ToJson can write counts for collections.
  return fmt::format("{}{}", signal.Type().Id.Name(), signal.ToJson(&_converter));
}

}  // namespace Plumtide::Scenes::Project::LogFormatters
