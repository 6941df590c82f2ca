#pragma once

#include "net/codec/Msg.h"
#include "net/codec/Protocol.h"

namespace Nio {

/// The envelope of a casino game's command. Its body is that command's whole frame.
struct CasinoGameMsg : Msg {
  using Msg::Msg;

  /// Must be set before the envelope is written.
  MsgPtr msg;

 private:
  void readImpl(NetBinaryReader& reader) override;
  void writeImpl(NetBinaryWriter& writer) override;
  void toStringImpl(std::string& text) override;
};

struct CCasinoGameMsg : CasinoGameMsg {
  CCasinoGameMsg() : CasinoGameMsg(Protocol::C_CASINO_GAME_MSG) {}
};

struct SCasinoGameMsg : CasinoGameMsg {
  SCasinoGameMsg() : CasinoGameMsg(Protocol::S_CASINO_GAME_MSG) {}
};

}  // namespace Nio
