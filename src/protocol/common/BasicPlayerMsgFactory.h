#pragma once

#include "net/codec/MsgFactory.h"

namespace Nio {

/// Knows every command that the games on this protocol share.
class BasicPlayerMsgFactory : public MsgFactory {
 public:
  BasicPlayerMsgFactory();
};

}  // namespace Nio
