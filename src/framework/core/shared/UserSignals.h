#pragma once

// Who the player is, for the features that keep a copy.

#include <cstdint>
#include <string>

#include "framework/core/signals/Signal.h"

namespace CV::Framework::SharedSignals::UserSignals {

struct UserIdentifiedSignal : Signal {
  DESCRIBE(UserIdentifiedSignal, (Signal), (UserId, Username))
  void Clear() { *this = {}; }

  std::int64_t UserId = 0;
  std::string Username;
};

struct UserRenamedSignal : Signal {
  DESCRIBE(UserRenamedSignal, (Signal), (UserId, NewUserName))
  void Clear() { *this = {}; }

  std::int64_t UserId = 0;
  std::string NewUserName;
};

}  // namespace CV::Framework::SharedSignals::UserSignals
