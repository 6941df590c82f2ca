// Feeds the frame reader and the unpacker, with every message that the game knows. Whatever decodes must also print
// and encode.

#include "net/client/NetMessageProcessor.h"
#include "net/client/NioMsgProcessor.h"
#include "net/codec/Frames.h"
#include "net/codec/SBatchMsg.h"
#include "net/connection/NioClient.h"
#include "platform/core/EngineLog.h"
#include "protocol/common/CBugReport.h"
#include "protocol/game/PlumtidePlayerMsgFactory.h"

namespace {

using namespace CV::Framework::PlatformNetClient;
using namespace Nio;

/// No command's id lies above it.
constexpr int IdRange = 1024;

struct Sink final : INetMessageContainer {
  void EnqueueMessage(MsgPtr message) override {
    message->toString();
    // A received bug report need not hold a position from which it could be sent on.
    if (dynamic_cast<CBugReport*>(message.get()) == nullptr) EncodeFrame(*message);
  }
};

struct Receiver {
  Receiver() {
    EngineLog::SetConsoleEnabled(false);
    SBatchMsg::SetMsgFactory(Factory);
    Processor->SetNioClient(*Client);
  }

  void Receive(ByteView first, ByteView second) {
    Reader.Reset();
    for (const ByteView received : {first, second}) {
      try {
        for (const MsgPtr& message : Reader.ReadAll(received)) Processor->AddMsg(message);
      } catch (const UnreadablePeerException&) {
        // A peer that is given up is one outcome of garbage.
        return;
      }
    }
  }

  std::shared_ptr<const IMsgFactory> Factory = std::make_shared<PlumtidePlayerMsgFactory>();
  std::shared_ptr<NioMsgProcessor> Processor = std::make_shared<NioMsgProcessor>(std::make_shared<Sink>());
  std::shared_ptr<NioClient> Client = Make<NioClient>(nullptr, Factory, Processor, nullptr, nullptr);
  FrameReader Reader{Factory};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static auto* const receiver = new Receiver;
  const ByteView input(data, size);
  receiver->Receive(input.first(size / 2), input.subspan(size / 2));
  if (size < sizeof(std::int16_t)) return 0;

  // Chance seldom hits a known id together with a fitting length, so the input also serves as an id and a body.
  NetBinaryReader reader(input);
  Bytes header;
  NetBinaryWriter writer(header);
  writer.Write<std::int16_t>(static_cast<std::int16_t>(reader.Read<std::uint16_t>() % IdRange));
  writer.Write<std::int32_t>(static_cast<std::int32_t>(reader.Remaining()));
  receiver->Receive(header, reader.ReadBytes(reader.Remaining()));
  return 0;
}
