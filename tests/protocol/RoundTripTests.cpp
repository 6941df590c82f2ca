// Every command of every factory, filled with distinct values, written, read and cut short.

#include <gtest/gtest.h>

#include "net/codec/DecodingException.h"
#include "net/codec/Frames.h"
#include "net/codec/Message.h"
#include "net/codec/SBatchMsg.h"
#include "protocol/common/CBugReport.h"
#include "protocol/common/Card.h"
#include "protocol/common/CasinoGameMsg.h"
#include "protocol/common/CasinoMsgFactory.h"
#include "protocol/common/GiftCommands.h"
#include "protocol/game/PlumtidePlayerMsgFactory.h"

namespace Nio {
namespace {

// Exclusive bound: the last id tried is 3599, which still fits the std::int16_t that create()
// takes.
constexpr int HighestId = 3600;
/// Above every version group.
constexpr std::int8_t LatestVersion = 20;

// An Archive that puts values into a message instead of reading or writing bytes. Visit() gets a
// field list, Fill() picks the value by wire type, and a nested record comes back through Visit().
// The counter runs on through all of it, so neighbouring numeric fields mostly differ and a
// swapped order shows in the bytes.
class Filler final : public Archive {
 public:
  void Visit(std::string_view, FieldList fields) override {
    for (const Field& field : fields) Fill(*field.Type, field.Value, field.Style.Range);
  }

 private:
  // Wire types are told apart by address, not by content. The result says whether T was the
  // field's type, so calls can be chained with || and the first match ends the chain.
  template <class T>
  static bool Assign(const WireType& type, void* value, T content) {
    if (&type == &WireTypeOf<T>) std::construct_at(static_cast<T*>(value), std::move(content));
    return &type == &WireTypeOf<T>;
  }

  /// A distinct number, but one that a field with a range can hold.
  template <class T>
  static T Within(const ValueRange& range, std::int64_t number) {
    if (!range.IsBounded()) return static_cast<T>(number);
    const std::int64_t width = range.Max - range.Min + 1;
    // The remainder takes the sign of the number, hence the second step. For a range of 1 to 5 and
    // the number -7: width 5, remainder -2, plus 5 is 3, so the value is 4.
    return static_cast<T>(range.Min + ((number % width) + width) % width);
  }

  // Returns false for a type that is no scalar, and Fill() then tries the composite ones. The
  // factors spread a small n over the whole width: n = 3 gives 0x00030003 as 32 bits. The 8-bit
  // value stays within -1 to -100.
  bool FillScalar(const WireType& type, void* value, int n, const ValueRange& range) {
    return Assign(type, value, true) || Assign(type, value, Within<std::int8_t>(range, -(n % 100) - 1)) ||
           Assign(type, value, Within<std::int16_t>(range, n)) ||
           Assign(type, value, Within<std::int32_t>(range, n * 65537LL)) ||
           Assign(type, value, Within<std::int64_t>(range, n * -0x100000001)) || Assign(type, value, n + 0.5f) ||
           Assign(type, value, n + 0.25) || Assign(type, value, std::to_string(n)) ||
           Assign<String>(type, value, std::to_string(n)) || Assign<ByteArray>(type, value, Bytes{1, 200}) ||
           Assign<std::optional<Card>>(type, value, Card(Card::HEARTS, 14, n, 1));
  }

  void Fill(const WireType& type, void* value, const ValueRange& range = {}) {
    if (FillScalar(type, value, ++_counter, range)) return;
    if (const auto* enumType = dynamic_cast<const EnumType*>(&type)) {
      // The modulo keeps to declared members: with 3 of them and the counter at 7, the one at
      // index 1 is taken. The enum needs at least one member.
      enumType->Set(value, enumType->Members()[_counter % enumType->Members().size()].Value);
    } else if (const auto* record = dynamic_cast<const RecordType*>(&type)) {
      record->Visit(value, *this);
    } else if (const auto* optional = dynamic_cast<const OptionalType*>(&type)) {
      Fill(optional->Element(), optional->Emplace(value));
    } else if (const auto* collection = dynamic_cast<const CollectionType*>(&type)) {
      FillCollection(*collection, collection->Emplace(value), range);
    }
  }

  // A map's range is that of its keys.
  void FillCollection(const CollectionType& type, void* collection, const ValueRange& range) {
    const ValueRange elements = type.Key() != nullptr ? ValueRange() : range;
    for (int i = 0; i < 2; ++i) {
      // The key callback dereferences Key(), which is null for anything but a map, so it relies on
      // Add() calling it for maps only.
      type.Add(
          collection, [&](void* key) { Fill(*type.Key(), key, range); },
          [&](void* element) { Fill(type.Element(), element, elements); });
    }
  }

  int _counter = 0;
};

MsgPtr Filled(MsgPtr message, std::int8_t version) {
  message->version = version;
  Filler filler;
  // The version is already set here, for field lists that depend on it. The assignments below come
  // afterwards, so that the filler can't overwrite them.
  message->Fields(filler);
  // What has no field list, or a rule of its own.
  if (auto* tagged = dynamic_cast<Message*>(message.get())) tagged->data = {std::int64_t{5}, String("ab"), true};
  if (auto* batch = dynamic_cast<SBatchMsg*>(message.get())) batch->parameters["key"] = "value";
  // The casino message carries another message, filled by the same function, at version 2 whatever
  // the outer version is.
  if (auto* casino = dynamic_cast<CasinoGameMsg*>(message.get()))
    casino->msg = Filled(CasinoMsgFactory::INSTANCE().create(3005), 2);
  if (auto* requests = dynamic_cast<SGiftRequestList*>(message.get())) requests->isAnswer = true;
  if (auto* report = dynamic_cast<CBugReport*>(message.get())) report->pos = 0;
  return message;
}

// Collects the ids for which the factory makes a class of its own. For any other id it must still
// return a plain Msg that carries the id, never null.
std::vector<std::int16_t> IdsOf(const IMsgFactory& factory) {
  std::vector<std::int16_t> ids;
  for (std::int16_t id = 0; id < HighestId; ++id) {
    const MsgPtr message = factory.create(id);
    const Msg& created = *message;
    EXPECT_EQ(created.getTypeId(), id);
    if (typeid(created) != typeid(Msg)) ids.push_back(id);
  }
  return ids;
}

struct Catalog {
  std::string Name;
  std::shared_ptr<const IMsgFactory> Factory;
  std::size_t Classes;
};

using RoundTrip = testing::TestWithParam<Catalog>;

TEST_P(RoundTrip, EveryVersionOfEveryCommandIsReadAsItWasWritten) {
  const IMsgFactory& factory = *GetParam().Factory;
  const auto ids = IdsOf(factory);
  // Without this count, a command missing from the factory would merely shorten the loop and the
  // test would still pass.
  EXPECT_EQ(ids.size(), GetParam().Classes);
  for (const std::int16_t id : ids) {
    // A bug report is written the same in every version.
    for (std::int8_t version = id == Protocol::C_BUG_REPORT ? 3 : 0; version <= 13; ++version) {
      const Bytes frame = EncodeFrame(*Filled(factory.create(id), version));
      // Comparing the bytes of two encodings needs no equality on the messages. The plus prints
      // the version as a number, not as a character.
      EXPECT_EQ(EncodeFrame(*DecodeFrame(frame, factory)), frame) << id << " at version " << +version;
    }
  }
}

TEST_P(RoundTrip, AFrameThatEndsAtAnyEarlierByteFails) {
  const IMsgFactory& factory = *GetParam().Factory;
  for (const std::int16_t id : IdsOf(factory)) {
    const Bytes frame = EncodeFrame(*Filled(factory.create(id), LatestVersion));
    // read() takes what follows the first six bytes of the frame, so the cuts are made in that
    // part only.
    const ByteView body = ByteView(frame).subspan(6);
    // Stops short of the full length, at which reading should succeed. A command with an empty
    // body has nothing to cut.
    for (std::size_t length = 0; length < body.size(); ++length) {
      if (id == Protocol::S_GIFT_REQUEST_LIST && length == 1) continue;  // That is the question.
      NetBinaryReader reader(body.first(length));
      // A fresh message and reader for each cut, so nothing is left over from the one before.
      ASSERT_THROW(factory.create(id)->read(reader), EndOfDataException) << id << " cut to " << length;
    }
  }
}

// Each count includes the 8 single-value messages. The game takes over 3 shared ids.
INSTANTIATE_TEST_SUITE_P(Protocol, RoundTrip,
                         testing::Values(Catalog{"Shared", std::make_shared<BasicPlayerMsgFactory>(), 8 + 263},
                                         Catalog{"Casino", std::make_shared<CasinoMsgFactory>(), 8 + 32},
                                         Catalog{"Game", std::make_shared<PlumtidePlayerMsgFactory>(),
                                                 8 + 263 + 59 - 3}),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace Nio
