/*
 * Sends a bug report in pieces of at most ChunkSize bytes. The object keeps the whole payload, and
 * pos records how far earlier writes have got, so one object must be written repeatedly, not
 * copied afresh for each piece.
 */
#include "protocol/common/CBugReport.h"

#include <algorithm>
#include <stdexcept>

#include "net/codec/Protocol.h"

namespace Nio {

// totalLength can measure the payload before it is moved into report only because it is declared
// earlier in the struct.
CBugReport::CBugReport(ByteArray payload, std::int32_t compressedSize, std::int32_t uncompressedSize,
                       std::int32_t descriptionLength, String contact)
    : Msg(Protocol::C_BUG_REPORT, 2),
      originalTextSize(uncompressedSize),
      totalLength(static_cast<std::int32_t>(OrEmpty(payload).size())),
      textSize(compressedSize),
      descriptionSize(descriptionLength),
      report(std::move(payload)),
      email(std::move(contact)) {}

void CBugReport::writeImpl(NetBinaryWriter& writer) {
  if (!report || pos < 0 || pos > std::ssize(*report)) throw std::logic_error("The bug report has no payload to send");
  const auto size = static_cast<std::int32_t>(std::min<std::ptrdiff_t>(ChunkSize, std::ssize(*report) - pos));
  ByteArray chunk(std::in_place, report->begin() + pos, report->begin() + pos + size);
  complete = pos + size == std::ssize(*report);

  // The three texts are written whatever the version.
  BodyWriter body(writer, version);
  VISIT_FIELDS(body, originalTextSize, totalLength, pos, textSize, descriptionSize, chunk, complete, email, reportType,
               language);
  // Advances only after the write, since pos travels as this chunk's offset: 130000 bytes go out
  // at 0, 60000 and 120000, the last one complete.
  pos += size;
}

void CBugReport::toStringImpl(std::string& text) {
  FieldPrinter printer(text);
  VISIT_FIELDS(printer, pos, totalLength, textSize, descriptionSize, originalTextSize, complete, email, reportType,
               language);
}

}  // namespace Nio
