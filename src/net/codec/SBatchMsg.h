#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "net/codec/MsgFactory.h"
#include "net/codec/WireTypes.h"

namespace Nio {

/// Several frames in one, and server parameters. An inner frame that fails to decode is left out.
class SBatchMsg final : public Msg {
 public:
  SBatchMsg();

  /// Sets the factory for the inner frames of every batch.
  static void SetMsgFactory(std::shared_ptr<const IMsgFactory> factory);

  std::vector<MsgPtr> msgs;
  OrderedMap<std::string, String> parameters;

 private:
  void readImpl(NetBinaryReader& reader) override;
  void writeImpl(NetBinaryWriter& writer) override;
  void toStringImpl(std::string& text) override;

  /// The id of a message that the factory cannot build.
  std::optional<std::int16_t> ReadInner(NetBinaryReader& reader, const IMsgFactory* factory);
};

}  // namespace Nio
