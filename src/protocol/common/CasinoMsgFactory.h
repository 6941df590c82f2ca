#pragma once

#include "net/codec/MsgFactory.h"

namespace Nio {

/// Knows the commands that travel inside a CasinoGameMsg.
class CasinoMsgFactory final : public MsgFactory {
 public:
  static const CasinoMsgFactory& INSTANCE();

  CasinoMsgFactory();
};

}  // namespace Nio
