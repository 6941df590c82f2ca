/*
 * Converts UTC times and floats to JSON values and reads the times back.
 */
#include "platform/json/JsonMapping.h"

#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"

namespace Platform {

Json UtcToJson(UtcTime time) { return FormatUtc(time, "yyyy-MM-ddTHH:mm:ss.fffffffZ"); }

UtcTime UtcFromJson(const Json& json) {
  if (const auto time = ParseUtc(json.AsText())) return *time;
  throw JsonError("Expected a date in the JSON text");
}

// Going through the shortest text turns 0.1f into the double 0.1, not 0.10000000149.
Json FloatToJson(float value) { return TryParse<double>(fmt::to_string(value)).value_or(value); }

}  // namespace Platform
