#include "framework/core/logging/LogBuilders.h"

#include <chrono>

#include "platform/core/Time.h"

namespace CV::Framework::Core::Logger {

using namespace std::chrono;

void DateLogBuilder::LogBuild(std::string& text, const LogInfo&) const {
  const year_month_day date(floor<days>(Time::UtcNow()));
  text += fmt::format("{:04}-{}-{:02} ", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

void TimeLogBuilder::LogBuild(std::string& text, const LogInfo&) const {
  const auto now = floor<milliseconds>(Time::UtcNow());
  const hh_mm_ss time(now - floor<days>(now));
  text += fmt::format("{:02}-{:02}-{:02}.{:03} ", time.hours().count(), time.minutes().count(), time.seconds().count(),
                      time.subseconds().count());
}

void CommonTypeLogBuilder::LogBuild(std::string& text, const LogInfo& info) const {
  text += fmt::format("{:<10} ", info.CommonType);
}

void CustomTypeLogBuilder::LogBuild(std::string& text, const LogInfo& info) const {
  if (info.CustomType) text += info.CustomType.Name() + ' ';
}

LogBuilders DefaultLogBuilders() {
  return {std::make_shared<DateLogBuilder>(), std::make_shared<TimeLogBuilder>(),
          std::make_shared<CommonTypeLogBuilder>(), std::make_shared<CustomTypeLogBuilder>()};
}

}  // namespace CV::Framework::Core::Logger
