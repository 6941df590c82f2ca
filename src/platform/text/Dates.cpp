/*
 * Turns times and spans into text by a pattern, and reads UTC times back. Both formatting
 * functions split their value into numbers by letter and leave the pattern to Format. Parsing goes
 * the other way in steps, each taking a part off the front of the text, and gives a result only if
 * nothing is left over.
 */
#include "platform/text/Dates.h"

#include <cmath>
#include <cstdio>
#include <map>

#include <fmt/format.h>

namespace Platform {
namespace {

using namespace std::chrono;

// Takes one run of equal letters at a time. The run's length is the least width of a number, not
// the most: 7 gives "07" for "dd", while 2024 gives "2024" even for "yy".
std::string Format(std::string_view pattern, const std::map<char, long long>& fields, nanoseconds fraction) {
  std::string text;
  while (!pattern.empty()) {
    const char letter = pattern.front();
    std::size_t length = std::min(pattern.find_first_not_of(letter), pattern.size());
    if (const auto field = fields.find(letter); field != fields.end()) {
      text += fmt::format("{:0{}}", field->second, length);
    } else if (letter == 'f') {
      // The fraction is cut, not rounded: 120 ms is "120000000", of which "fff" keeps "120".
      text += fmt::format("{:09}", fraction.count()).substr(0, length);
    } else if (letter == '\'') {
      const std::size_t end = std::min(pattern.find('\'', 1), pattern.size());
      text += pattern.substr(1, end - 1);
      // For a quote that is never closed this is past the end, as is the length after a final
      // backslash; the min below holds both to what is left.
      length = end + 1;
    } else if (letter == '\\') {
      text += pattern.substr(1, 1);
      length = 2;
    } else if (letter != '%') {
      text += pattern.substr(0, length);
    }
    pattern.remove_prefix(std::min(length, pattern.size()));
  }
  return text;
}

/// The span in whole milliseconds. A time left that a server sends can be any double, and one past what 64 bits of
/// milliseconds count is held at their largest, either way; one that is no number is none.
milliseconds WholeMilliseconds(Seconds span) {
  // The first count that no longer fits in 64 bits; each double below it does.
  constexpr double tooMany = 0x1p63;
  const double count = duration<double, std::milli>(span).count();
  if (std::isnan(count)) return 0ms;
  // The lower bound is minus the maximum, not the minimum, since hh_mm_ss takes the absolute value
  // and that of the minimum does not fit.
  if (std::abs(count) >= tooMany) return count < 0 ? -milliseconds::max() : milliseconds::max();
  return round<milliseconds>(span);
}

}  // namespace

std::string FormatUtc(UtcTime time, std::string_view pattern) {
  // floor goes down to the day's start even before 1970, so the time of day is not negative.
  const year_month_day date(floor<days>(time));
  const hh_mm_ss clock(time - floor<days>(time));
  return Format(pattern,
                {{'y', int{date.year()}},
                 {'M', unsigned{date.month()}},
                 {'d', unsigned{date.day()}},
                 {'H', clock.hours().count()},
                 {'m', clock.minutes().count()},
                 {'s', clock.seconds().count()}},
                clock.subseconds());
}

std::string FormatSpan(Seconds span, std::string_view pattern) {
  // Rounding comes before the split, so that it carries: 1.9996 s shows as 2 seconds and no
  // fraction.
  const hh_mm_ss clock(WholeMilliseconds(span));
  // The hours are not limited to a day: 90000 s are 25 hours, shown as 1 day and 1 hour.
  const auto hourCount = clock.hours().count();
  return Format(
      pattern,
      {{'d', hourCount / 24}, {'h', hourCount % 24}, {'m', clock.minutes().count()}, {'s', clock.seconds().count()}},
      clock.subseconds());
}

std::optional<UtcTime> ParseUtc(std::string_view text) {
  const std::string terminated(text);
  const char* rest = terminated.c_str();
  // sscanf stores the length at %n only if all before it matched. A failed scan therefore leaves
  // `rest` where it was.
  const auto scan = [&rest](const char* format, auto*... values) {
    int length = 0;
    std::sscanf(rest, format, values..., &length);
    rest += length;
    return length > 0;
  };

  unsigned y = 0, month = 0, d = 0, hour = 0, minute = 0, offsetHour = 0, offsetMinute = 0;
  double second = 0;
  char sign = '+';
  if (!scan("%4u-%2u-%2u%n", &y, &month, &d)) return std::nullopt;
  // The offset is tried only after a time without "Z". An incomplete one such as "+02" is not
  // consumed, and the check for the end of the text then rejects it.
  if (scan("%*1[T ]%2u:%2u:%lf%n", &hour, &minute, &second) && !scan("Z%n")) {
    scan("%c%2u:%2u%n", &sign, &offsetHour, &offsetMinute);
  }

  // The clock counts nanoseconds in 64 bits, which reaches no further than these years.
  const year_month_day date{year(static_cast<int>(y)), std::chrono::month(month), day(d)};
  // Seconds up to 60.99 pass, so 23:59:60 becomes midnight of the next day. A second read as "nan"
  // fails the comparison.
  const bool inRange = y > 1678 && y < 2262 && hour < 24 && minute < 60 && second >= 0 && second < 61 &&
                       offsetHour < 24 && offsetMinute < 60;
  if (*rest != '\0' || !date.ok() || !inRange || (sign != '+' && sign != '-')) return std::nullopt;
  // The offset is how far local time is ahead, so it is subtracted: 13:45:12+02:00 is 11:45:12
  // UTC.
  const minutes offset = (hours(offsetHour) + minutes(offsetMinute)) * (sign == '-' ? -1 : 1);
  return sys_days(date) + hours(hour) + minutes(minute) + round<microseconds>(Seconds(second)) - offset;
}

}  // namespace Platform
