/*
 * Turns event parameters into the text that the game server receives.
 */
#include "services/analytics/EventParameters.h"

#include "platform/text/Dates.h"

namespace CV::Framework::Analytics::EventParameters {
namespace {

std::string ToIsoText(UtcTime time) {
  std::string text = FormatUtc(time, "yyyy-MM-dd'T'HH:mm:ss.fffffff");
  // A fraction of .1200000 becomes .12, and .0000000 shrinks to a lone dot that the next line
  // removes. The dot also stops the trimming before it reaches zeros of the seconds.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text + 'Z';
}

}  // namespace

UserSessionValue::UserSessionValue(UtcTime time) : Json(ToIsoText(time)) {}

std::optional<std::string> ToClientData(const UserSessionEventParameters& parameters) {
  // This also guards the dereference below, as the data is absent before the first parameter.
  if (parameters.IsEmpty()) return std::nullopt;
  Json object = Json::Object();
  for (const auto& [name, value] : *parameters.Data()) object.Set(name, value);
  return object.Dump();
}

}  // namespace CV::Framework::Analytics::EventParameters
