#pragma once

#include <string>

#include "framework/core/signals/Signal.h"

namespace Plumtide::Services::Friends {

/// A real friend's row was tapped: the profile screen shows that player.
struct FriendClickedSignal : Signal {
  DESCRIBE(FriendClickedSignal, (Signal), (Username, UserId))

  std::string Username;
  int UserId = 0;
};

}  // namespace Plumtide::Services::Friends
