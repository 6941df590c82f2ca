/*
 * Feeds hand-written hex to a FrameReader and compares the text of the messages that come out. One
 * reader lives through a whole test, so an unfinished frame, the place in the stream and the run
 * of bad frames carry over from one Receive to the next. Bad input must cost a warning and leave
 * the following frame readable, until too many bad frames in a row make the reader throw.
 */
#include <gmock/gmock.h>

#include "net/codec/ValueMsg.h"
#include "net/connection/FrameReader.h"
#include "platform/text/Encoding.h"
#include "support/LogWatch.h"

namespace Testing {
namespace {

using namespace Nio;
using testing::ElementsAre;
using testing::IsEmpty;

// Two bytes of id, four of length, then as many bytes as the length says: here 7, for one byte 00,
// the id 0x01F4 (500) and the value 9. The 00 shows as the .0 in IntText.
constexpr auto IntFrame = "0003 00000007 00 01F4 00000009";
constexpr auto IntText = "[id=500.0,value=9]";
constexpr std::int16_t UnknownId = 0x0BAD;

struct ForgetfulFactory final : MsgFactory {
  MsgPtr create(std::int16_t id) const override { return id == UnknownId ? nullptr : MsgFactory::create(id); }
};

class FrameReaderTest : public testing::Test {
 protected:
  std::vector<std::string> Receive(const std::string& hex) {
    std::vector<std::string> texts;
    for (const MsgPtr& message : reader.ReadAll(FromHex(hex).value())) texts.push_back(message->toString());
    return texts;
  }

  FrameReader reader{std::make_shared<ForgetfulFactory>()};
};

TEST_F(FrameReaderTest, FramesNeedNotEndWhereMessagesDo) {
  EXPECT_THAT(Receive("0003"), IsEmpty());
  EXPECT_THAT(Receive("000000"), IsEmpty());
  // Completes the frame begun by the two calls above, adds a whole one (0x009C is 156) and ends
  // with a 00 that the next call's 6B turns into id 107.
  EXPECT_THAT(Receive("07 00 01F4 00000009  009C 00000003 02 FFFF  00"), ElementsAre(IntText, "[id=156.2]"));
  EXPECT_THAT(Receive("6B 00000001 00"), ElementsAre("[id=107.0]"));
}

TEST_F(FrameReaderTest, AFrameMayOutgrowTheBuffer) {
  const std::string body(2 * 70'000, '0');
  EXPECT_THAT(Receive("009C 00011170" + body + IntFrame), ElementsAre("[id=156.0]", IntText));
}

TEST_F(FrameReaderTest, SkipsAPolicyTextOnlyAtTheStartOfAStream) {
  // 3C3F and 254 more bytes make 256 to skip. In mid-stream the same two bytes are an ordinary id,
  // 15423, until Reset begins a new stream.
  const std::string policy = "3C3F" + std::string(2 * 254, '2');
  EXPECT_THAT(Receive(policy + IntFrame), ElementsAre(IntText));
  EXPECT_THAT(Receive("3C3F 00000001 00"), ElementsAre("[id=15423.0]"));
  reader.Reset();
  EXPECT_THAT(Receive(policy + IntFrame), ElementsAre(IntText));
}

TEST_F(FrameReaderTest, ABadFrameCostsAWarningAndTheNextOneDecodes) {
  const std::pair<const char*, const char*> cases[] = {
      {"0BAD 00000002 00 01", "Unknown message: msg_id - 2989"},
      {"0004 00000009 00 012C 010203040506", "Failed to read msg_id = 4 ValueMsg<long>"},
      {"0007 00000007 00 012C 7FFFFFFF", "Failed to read msg_id = 7"},
      {"009C 00000000", "length = 0"},
      {"009C FFFFFFFB 00 0102", "length = -5"},
      {"009C 7FFFFFFF 00 0102", "length = 2147483647"},
  };
  for (const auto& [frame, warning] : cases) {
    EXPECT_THAT(Receive(frame), IsEmpty()) << frame;
    EXPECT_TRUE(WasLogged(warning)) << warning;
    // After a length such as -5 nothing tells where the next frame begins, so what is left of that
    // chunk must not spill into this one.
    EXPECT_THAT(Receive(IntFrame), ElementsAre(IntText)) << frame;
  }
}

TEST_F(FrameReaderTest, AFloodOfUnreadableFramesInOneMessageCostsAFewWarningsAndLittleTime) {
  const auto repeated = [](const char* frameHex, std::size_t totalSize) {
    const Bytes frame = FromHex(frameHex).value();
    Bytes message;
    while (message.size() < totalSize) message.insert(message.end(), frame.begin(), frame.end());
    return message;
  };
  const std::pair<const char*, const char*> cases[] = {
      {"009C 00000000", "length = 0"},
      {"0BAD 00000001 00", "Unknown message"},
      {"0004 00000001 00", "Failed to read msg_id = 4"},
  };
  for (const auto& [frame, warning] : cases) {
    // With 6-byte frames, 4 MiB hold about 699,000 bad ones, yet a single call must neither log
    // them all nor throw.
    const Bytes flood = repeated(frame, 4 << 20);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THAT(reader.ReadAll(flood), IsEmpty()) << frame;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500)) << frame;
    EXPECT_LE(CountLogged(warning), FrameReader::WarnedFrames) << frame;
    EXPECT_THAT(Receive(IntFrame), ElementsAre(IntText)) << frame;
  }
}

TEST_F(FrameReaderTest, APeerThatSendsNothingReadableIsGivenUp) {
  const auto garbage = [this] {
    return Receive("0BAD 00000001 00 0BAD 00000001 00 0BAD 00000001 00 0BAD 00000001 00");
  };
  // If the limit were 100, 24 calls would bring 96 bad frames. The readable frame restarts the
  // count, 96 more pass, and the next call reaches 100 and throws.
  for (int i = 0; i < FrameReader::FramesBeforeGivingUp / 4 - 1; ++i) garbage();
  EXPECT_THAT(Receive(IntFrame), ElementsAre(IntText));
  for (int i = 0; i < FrameReader::FramesBeforeGivingUp / 4 - 1; ++i) garbage();
  EXPECT_THROW(garbage(), UnreadablePeerException);
}

}  // namespace
}  // namespace Testing
