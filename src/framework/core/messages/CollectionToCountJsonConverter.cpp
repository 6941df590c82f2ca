/*
 * Replaces a collection with its element count in log text.
 */
#include "framework/core/messages/CollectionToCountJsonConverter.h"

#include <stdexcept>

namespace Plumtide::Scenes::Project::LogFormatters::JsonConverters {

void CollectionToCountJsonConverter::WriteJson(LogTextWriter& writer, const LogValue& value) const {
  // `value()` throws when there is no count, so CanConvert must have accepted the value first.
  writer.WriteInteger(static_cast<std::int64_t>(value.Count.value()));
}

void CollectionToCountJsonConverter::ReadJson(const Json&) const {
  throw std::logic_error("Reading a collection from its count is not implemented");
}

}  // namespace Plumtide::Scenes::Project::LogFormatters::JsonConverters
