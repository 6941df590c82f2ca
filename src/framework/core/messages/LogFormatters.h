#pragma once

#include <optional>
#include <string>

#include "framework/core/messages/CollectionToCountJsonConverter.h"
#include "framework/core/signals/AnySignal.h"

namespace CV::Framework::Network::Messages::LogFormatter {

/// Gives the text that a bus logs for a signal or message. Without a text, no line is written.
class ILogFormatter {
 public:
  virtual ~ILogFormatter() = default;
  virtual std::optional<std::string> Format(const AnySignal& signal) const = 0;
};

/// The class's name and its members as JSON, with the secret ones masked.
class DefaultLogFormatter final : public ILogFormatter {
 public:
  std::optional<std::string> Format(const AnySignal& signal) const override;
};

/// The class's name alone, for messages that carry whole files.
class NameOnlyLogFormatter final : public ILogFormatter {
 public:
  std::optional<std::string> Format(const AnySignal& signal) const override;
};

class EmptyFormatter final : public ILogFormatter {
 public:
  std::optional<std::string> Format(const AnySignal& signal) const override;
};

}  // namespace CV::Framework::Network::Messages::LogFormatter

namespace Plumtide::Scenes::Project::LogFormatters {

/// The class's name and its members as JSON with a count in place of each collection, for messages that would fill
/// pages. A failure to write the JSON reaches the bus.
class CollectionCollapsedLogFormatter final : public CV::Framework::Network::Messages::LogFormatter::ILogFormatter {
 public:
  std::optional<std::string> Format(const AnySignal& signal) const override;

 private:
  JsonConverters::CollectionToCountJsonConverter _converter;
};

}  // namespace Plumtide::Scenes::Project::LogFormatters
