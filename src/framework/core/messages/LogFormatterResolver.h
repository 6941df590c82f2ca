/*
 * Declares the registry that maps signal types to formatters, with typed helpers that reduce to
 * the one virtual SetFormatter.
 */
#pragma once

#include <memory>
#include <unordered_map>

#include "framework/core/messages/LogFormatters.h"

namespace CV::Framework::Network::Messages::LogFormatter {

/// Chooses how a signal or message is logged: by its own class, else by its nearest base class, else by an interface.
class ILogFormatterResolver {
 public:
  virtual ~ILogFormatterResolver() = default;

  virtual std::optional<std::string> Resolve(const AnySignal& signal) const = 0;
  /// Null is ignored.
  virtual void SetDefaultFormatter(std::shared_ptr<const ILogFormatter> formatter) = 0;
  // Replaces any earlier formatter of the type. Null takes the type out of the choice, so Resolve
  // moves on to its bases.
  virtual void SetFormatter(TypeId type, std::shared_ptr<const ILogFormatter> formatter) = 0;

  template <InFamily<ISignal> T>
  void SetFormatter(std::shared_ptr<const ILogFormatter> formatter) {
    SetFormatter(TypeId::Of<T>(), std::move(formatter));
  }

  // Also silences derived types, unless a more specific type has a formatter of its own.
  template <InFamily<ISignal> T>
  void SetEmptyFormatterFor() {
    SetFormatter<T>(std::make_shared<EmptyFormatter>());
  }
};

class LogFormatterResolver final : public ILogFormatterResolver {
 public:
  DESCRIBE_BASES(LogFormatterResolver, ILogFormatterResolver)

  using ILogFormatterResolver::SetFormatter;
  std::optional<std::string> Resolve(const AnySignal& signal) const override;
  void SetDefaultFormatter(std::shared_ptr<const ILogFormatter> formatter) override;
  // This override would hide the base's SetFormatter templates without the using-declaration
  // above.
  void SetFormatter(TypeId type, std::shared_ptr<const ILogFormatter> formatter) override;

 private:
  std::unordered_map<TypeId, std::shared_ptr<const ILogFormatter>> _formatters;
  // Never null, as it starts with a value and null replacements are ignored, so Resolve uses it
  // unchecked.
  std::shared_ptr<const ILogFormatter> _defaultFormatter = std::make_shared<DefaultLogFormatter>();
};

}  // namespace CV::Framework::Network::Messages::LogFormatter
