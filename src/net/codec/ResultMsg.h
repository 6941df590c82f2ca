#pragma once

#include "net/codec/Msg.h"
#include "net/codec/WireTypes.h"

namespace Nio {

/// A reply that begins with a status: 0 for success, and otherwise what its command says.
struct ResultMsg : Msg {
  using Msg::Msg;

  std::int8_t statusCode = 0;

  WIRE_BODY(Msg, statusCode)
};

}  // namespace Nio
