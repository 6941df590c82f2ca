/*
 * Builds the table of command ids and names from the same list that declares the constants.
 */
#include "protocol/game/PlumtideProtocol.h"

namespace Nio::PlumtideProtocol {

std::span<const CommandName> consts() {
  static constexpr CommandName Names[] = {
#define COMMAND(name, id) {id, #name},
#include "protocol/game/PlumtideCommands.inc"
#undef COMMAND
  };
  return Names;
}

}  // namespace Nio::PlumtideProtocol
