/*
 * Builds cards with their printed form and moves them over the wire. The serializer gets a field
 * as an untyped pointer, which CardAt turns back into the optional card. Reading checks suit and
 * value by letting the constructor fail.
 */
#include "protocol/common/Card.h"

#include <stdexcept>

#include "net/codec/DecodingException.h"
#include "net/codec/NetBinaryReader.h"
#include "net/codec/NetBinaryWriter.h"

namespace Nio {
namespace {

constexpr std::int32_t NoCard = -1;

std::optional<Card>& CardAt(void* value) { return *static_cast<std::optional<Card>*>(value); }

}  // namespace

// at() rejects a bad index, but a BACK card never looks up its value, so any value passes there.
Card::Card(Suit cardSuit, std::int32_t cardValue, std::int32_t cardWorth, std::int32_t cardPack)
    : suit(cardSuit),
      value(cardValue),
      worth(cardWorth),
      pack(cardPack),
      _text(fmt::format("{}{}{}", ABBR.at(suit), suit == BACK ? "" : Abbr.at(value), pack)) {}

std::int32_t Card::GetHashCode() const { return static_cast<std::int32_t>(961u * suit + 31u * value + pack); }

// The suit outweighs the value because table values stay below 16: the two of clubs against the
// ace of spades gives 16 + 2 - 14 = 4. The pack is ignored, so 0 does not imply ==.
int Card::CompareTo(const Card& other) const {
  return static_cast<int>((suit - other.suit) * std::ssize(Abbr) + value - other.value);
}

bool Card::operator==(const Card& other) const {
  return suit == other.suit && value == other.value && pack == other.pack;
}

void CardSerializator::Read(void* value, NetBinaryReader& reader, const Pass&) const {
  const auto suit = reader.Read<std::int32_t>();
  // No card ends here: Write sends nothing after the -1, so reading on would eat the next field.
  if (suit == NoCard) return CardAt(value).reset();
  const auto rank = reader.Read<std::int32_t>();
  const auto worth = reader.Read<std::int32_t>();
  const auto pack = reader.Read<std::int32_t>();
  try {
    CardAt(value).emplace(static_cast<Card::Suit>(suit), rank, worth, pack);
  } catch (const std::out_of_range&) {
    throw DecodingException(fmt::format("No card has suit {} and value {}", suit, rank));
  }
}

void CardSerializator::Write(void* value, NetBinaryWriter& writer, const Pass&) const {
  const std::optional<Card>& card = CardAt(value);
  if (!card) return writer.Write<std::int32_t>(NoCard);
  writer.Write<std::int32_t>(card->suit);
  writer.Write<std::int32_t>(card->value);
  writer.Write<std::int32_t>(card->worth);
  writer.Write<std::int32_t>(card->pack);
}

void CardSerializator::Print(void* value, std::string& text, const FieldStyle&) const {
  text += CardAt(value) ? CardAt(value)->ToString() : "null";
}

}  // namespace Nio
