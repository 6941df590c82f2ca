#pragma once

#include "protocol/common/BasicPlayerMsgFactory.h"

namespace Nio {

/// Knows the game's own messages besides the shared ones, and prefers them where an id has both.
class PlumtidePlayerMsgFactory final : public BasicPlayerMsgFactory {
 public:
  PlumtidePlayerMsgFactory();
};

}  // namespace Nio
