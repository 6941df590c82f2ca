#pragma once

#include <utility>

#include "net/codec/Msg.h"

namespace Nio {

/// A command that carries one value and has no class of its own: `Msg::LongM(Protocol::C_PING, now)`. Its frame begins
/// with the kind of the value, 1 to 8, and the command's id travels in the body.
template <class Value>
class ValueMsg final : public Msg {
 public:
  explicit ValueMsg(std::int16_t commandId = 0, Value initial = {}) : Msg(commandId), value(std::move(initial)) {}

  std::int16_t getTypeId() const override;
  void Fields(Archive& archive) override;

  Value value;

 private:
  void readImpl(NetBinaryReader& reader) override;
  void writeImpl(NetBinaryWriter& writer) override;
};

template <class T>
inline constexpr bool IsValueMsg = false;
template <class Value>
inline constexpr bool IsValueMsg<ValueMsg<Value>> = true;

}  // namespace Nio
