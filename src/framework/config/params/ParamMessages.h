#pragma once

#include <string>

#include "framework/core/messages/Message.h"

namespace CV::Framework::Configs::Messages {

/// One server parameter, whichever wire message carried it.
struct ParamSync : MessageSync {
  DESCRIBE(ParamSync, (MessageSync), (Key, Value))
  std::string Key;
  std::string Value;
};

}  // namespace CV::Framework::Configs::Messages

namespace CV::Framework::Configs::Signals {

/// The server has sent all parameters that were asked for.
struct EndParamsSignal : Signal {
  DESCRIBE_BASES(EndParamsSignal, Signal)
};

}  // namespace CV::Framework::Configs::Signals
