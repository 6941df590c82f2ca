#pragma once

#include "framework/core/Namespaces.h"
#include "platform/json/Json.h"
#include "platform/reflection/LogText.h"

namespace Plumtide::Scenes::Project::LogFormatters::JsonConverters {

/// Writes a collection (a list, a queue, a set or a map) as its number of elements, so that a log line tells how many
/// items a message carries rather than listing them. It is only for writing.
class CollectionToCountJsonConverter final : public ILogTextConverter {
 public:
  static constexpr bool CanRead = false;

  bool CanConvert(const LogValue& value) const override { return value.Count.has_value(); }
  void WriteJson(LogTextWriter& writer, const LogValue& value) const override;
  /// Throws `std::logic_error`.
  [[noreturn]] void ReadJson(const Json& json) const;
};

}  // namespace Plumtide::Scenes::Project::LogFormatters::JsonConverters
