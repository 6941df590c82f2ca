#pragma once

#include "net/codec/Msg.h"
#include "net/codec/WireTypes.h"

namespace Nio {

/// A report for support: compressed text, perhaps followed by a screenshot. Each time the same object is written it
/// carries the next chunk, so it is sent again and again until it is `complete`.
struct CBugReport : Msg {
  static constexpr std::int32_t ChunkSize = 60000;

  CBugReport() : CBugReport(std::nullopt, 0, 0, 0, std::nullopt) {}
  CBugReport(ByteArray payload, std::int32_t compressedSize, std::int32_t uncompressedSize,
             std::int32_t descriptionLength, String contact);

  std::int32_t originalTextSize = 0;
  std::int32_t totalLength = 0;
  std::int32_t pos = 0;
  std::int32_t textSize = 0;
  std::int32_t descriptionSize = 0;
  /// The whole payload for the sender; one chunk for the receiver.
  ByteArray report;
  bool complete = false;
  String email;
  String reportType;
  String language;

  WIRE_BODY(Msg, originalTextSize, totalLength, pos, textSize, descriptionSize, report, complete, Since<1>(email),
            Since<2>(reportType), Since<3>(language))

 private:
  void writeImpl(NetBinaryWriter& writer) override;
  void toStringImpl(std::string& text) override;
};

}  // namespace Nio
