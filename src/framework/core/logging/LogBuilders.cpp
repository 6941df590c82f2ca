/*
 * Builds a line's prefix in pieces, each of which appends its text and its own trailing space, so
 * that they can be chained without separators.
 */
#include "framework/core/logging/LogBuilders.h"

#include "platform/text/Dates.h"

namespace CV::Framework::Core::Logger {

void DateLogBuilder::LogBuild(std::string& text, const LogInfo&) const {
  text += FormatUtc(Time::UtcNow(), "yyyy-M-dd ");
}

void TimeLogBuilder::LogBuild(std::string& text, const LogInfo&) const {
  text += FormatUtc(Time::UtcNow(), "HH-mm-ss.fff ");
}

void CommonTypeLogBuilder::LogBuild(std::string& text, const LogInfo& info) const {
  // Pads to ten columns so that what follows lines up: "Log" gets seven spaces of padding, then
  // the separating one.
  text += fmt::format("{:<10} ", info.CommonType);
}

void CustomTypeLogBuilder::LogBuild(std::string& text, const LogInfo& info) const {
  if (info.CustomType) text += info.CustomType.Name() + ' ';
}

LogBuilders DefaultLogBuilders() {
  // The order here is the order in the line.
  return {std::make_shared<DateLogBuilder>(), std::make_shared<TimeLogBuilder>(),
          std::make_shared<CommonTypeLogBuilder>(), std::make_shared<CustomTypeLogBuilder>()};
}

}  // namespace CV::Framework::Core::Logger
