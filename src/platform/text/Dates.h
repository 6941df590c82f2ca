#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Time.h"

namespace Platform {

/// A UTC time, by a pattern of yyyy, MM, M, dd, d, HH, mm, ss and up to seven f for the fraction of the second.
/// All else, and whatever stands in single quotes or after a backslash, is copied.
std::string FormatUtc(UtcTime time, std::string_view pattern);

/// A length of time, by a pattern of d, h, m and s, doubled for a leading zero. Each shows its own unit only, so an
/// hour and a half has 30 minutes. A percent sign is skipped, and the rest is as above. A negative span shows its
/// length; one that is no number shows as none, and one longer than 64 bits of milliseconds count shows their most.
std::string FormatSpan(Seconds span, std::string_view pattern);

/// Reads "2024-05-07", or that with "T13:45:12" (or a blank for the T), a fraction, and "Z" or "+02:00".
std::optional<UtcTime> ParseUtc(std::string_view text);

}  // namespace Platform
