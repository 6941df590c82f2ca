#pragma once

#include <string>
#include <string_view>

#include "framework/core/logging/CustomLogType.h"
#include "platform/network/Uri.h"

namespace CV::Framework::Core::Logger::Strategies::Loggly {

/// One log call, as the remote log service gets it.
struct LogEvent {
  static constexpr std::string_view TruncatedPostfix = "...";

  FormFields ToWwwForm() const;
  /// The encoded form, cut to the limit. A cut is marked unless the limit is tiny.
  std::string ToUrlEncodedContent(std::size_t sizeLimit) const;

  LogType CommonType;
  std::string CustomType;
  std::string Message;
  FormFields ExtraData;
};

}  // namespace CV::Framework::Core::Logger::Strategies::Loggly
