/*
 * Tells an answer from a question by whether body bytes remain, and writes no body for a question.
 */
#include "protocol/common/GiftCommands.h"

#include "net/codec/NetBinaryReader.h"

namespace Nio {

void SGiftRequestList::readImpl(NetBinaryReader& reader) {
  isAnswer = reader.Remaining() > 0;
  if (isAnswer) Msg::readImpl(reader);
}

void SGiftRequestList::writeImpl(NetBinaryWriter& writer) {
  if (isAnswer) Msg::writeImpl(writer);
}

}  // namespace Nio
