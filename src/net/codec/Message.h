#pragma once

#include <utility>
#include <variant>
#include <vector>

#include "net/codec/Msg.h"

namespace Nio {

/// A command whose body is a list of values, each behind a tag that tells its type.
class Message final : public Msg {
 public:
  static constexpr std::int16_t TypeId = 9;

  /// In the order of their tags, from 1.
  using Value = std::variant<std::int8_t, std::int16_t, std::int32_t, std::int64_t, float, double,
                             std::optional<std::string>, bool>;

  Message() : Msg(TypeId) {}

  void addData(Value value) { data.push_back(std::move(value)); }

  std::int16_t getTypeId() const override { return TypeId; }
  std::string toString() const override { return ToString(); }

  std::vector<Value> data;

 private:
  void readImpl(NetBinaryReader& reader) override;
  void writeImpl(NetBinaryWriter& writer) override;
  void toStringImpl(std::string& text) override;
};

}  // namespace Nio
