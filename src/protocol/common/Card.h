#pragma once

#include <array>
#include <string>
#include <string_view>

#include "net/codec/WireTypes.h"

namespace Nio {

/// A playing card of the casino games.
class Card {
 public:
  enum Suit : std::int32_t { SPADES, CLUBS, DIAMONDS, HEARTS, BACK, NO_TRUMP, JOKER_0, JOKER_1 };

  static constexpr std::string_view ABBR_BACK = "back";
  static constexpr std::string_view ABBR_JOKER_0 = "aC";
  static constexpr std::string_view ABBR_JOKER_1 = "bC";
  // By suit.
  static constexpr std::array<std::string_view, 8> ABBR{"s", "c", "d", "h", ABBR_BACK, "n", "a", "b"};
  static constexpr std::array<std::string_view, 8> SUIT_ABBR{"spades", "clubs",    "diamonds", "hearts",
                                                             "none",   "no_trump", "_0",       "_1"};
  // By value.
  static constexpr std::array<std::string_view, 16> Abbr{"",  "",  "2", "3", "4", "5", "6", "7",
                                                         "8", "9", "0", "J", "Q", "K", "A", "C"};
  static constexpr std::array<std::string_view, 16> FULL_CARD_NAME{
      "", "", "2", "3", "4", "5", "6", "7", "8", "9", "10", "Jack", "Queen", "King", "Ace", "Joker"};

  /// Throws std::out_of_range for a suit or value that no card has.
  Card(Suit cardSuit, std::int32_t cardValue, std::int32_t cardWorth, std::int32_t cardPack);

  /// Suit, value and pack: "hA0".
  const std::string& ToString() const { return _text; }
  std::int32_t GetHashCode() const;
  /// By suit, then by value.
  int CompareTo(const Card& other) const;
  bool operator==(const Card& other) const;
  bool operator==(std::string_view text) const { return text == _text; }

  const Suit suit;
  const std::int32_t value;
  const std::int32_t worth;
  const std::int32_t pack;

 private:
  std::string _text;
};

/// A card travels as its four numbers, and no card as the suit -1.
class CardSerializator final : public WireType {
 public:
  void Read(void* value, NetBinaryReader& reader, const Pass& pass) const override;
  void Write(void* value, NetBinaryWriter& writer, const Pass& pass) const override;
  void Print(void* value, std::string& text, const FieldStyle& style) const override;
};

template <>
struct WireTypeFor<std::optional<Card>> {
  using Type = CardSerializator;
};

}  // namespace Nio
