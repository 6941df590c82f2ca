/*
 * Builds a table of names, values and widths from the command and constant lists, and searches it
 * from the front. Commands precede constants, so a command wins where both would match.
 */
#include "net/codec/ProtocolConstResolver.h"

#include "net/codec/Protocol.h"

namespace CV::Framework::Core::ProtocolConstResolver {
namespace {

struct Constant {
  std::string_view Name;
  std::int64_t Value;
  // Bytes in the constant's type, so that a 16-bit 5 does not match an 8-bit 5.
  std::size_t Width;
};

constexpr Constant Constants[] = {
#define COMMAND(name, id) {#name, id, sizeof(Nio::Protocol::name)},
#define CONSTANT(Type, name, value) {#name, Nio::Protocol::name, sizeof(Nio::Protocol::name)},
#include "net/codec/ProtocolCommands.inc"
#include "net/codec/ProtocolConstants.inc"
#undef CONSTANT
#undef COMMAND
};

}  // namespace

std::optional<std::string_view> GetConstName(std::string_view prefix, std::int64_t value, std::size_t width) {
  for (const Constant& constant : Constants) {
    // The name views a string literal, so the result stays valid after the call.
    if (constant.Value == value && constant.Width == width && constant.Name.starts_with(prefix)) return constant.Name;
  }
  return std::nullopt;
}

}  // namespace CV::Framework::Core::ProtocolConstResolver
