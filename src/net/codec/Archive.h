#pragma once

// A message or record lists its fields once, and reading, writing and the log text all follow from that list:
//
//   struct Prize {
//     std::int64_t id = 0;
//     std::int8_t slot = 0;
//     String assetName;
//     WIRE_FIELDS(id, InRange<0, 5>(slot), Since<2>(Ascii(assetName)))
//   };
//
// The log shows the fields in the listed order. The wire carries them in version groups: first all fields of version
// 0, then those of version 1, and so on up to the message's version. Where a later version has added fields to a
// record that was sent in an earlier group, the later group walks to that record again, repeating the counts, keys
// and presence bytes on the way, and carries the new fields alone.

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace Nio {

class NetBinaryReader;
class NetBinaryWriter;
class WireType;

/// Names, as `Type`, the WireType of a member of type T. See WireTypes.h.
template <class T>
struct WireTypeFor;

template <class T>
inline constexpr typename WireTypeFor<T>::Type WireTypeOf{};

/// The numbers that an index may hold, both ends included.
struct ValueRange {
  std::int64_t Min = std::numeric_limits<std::int64_t>::min();
  std::int64_t Max = std::numeric_limits<std::int64_t>::max();

  bool Contains(std::int64_t number) const { return number >= Min && number <= Max; }
  bool IsBounded() const { return *this != ValueRange(); }
  bool operator==(const ValueRange&) const = default;
};

/// What a member's type leaves unsaid about its form. It also applies to the elements of a collection, but not to the
/// fields of a record; a range applies to a map's keys and not to its values.
struct FieldStyle {
  std::int8_t Since = 0;
  std::int8_t WideSince = 0;
  bool IsAscii = false;
  bool IsLimited = false;
  bool HasShortCount = false;
  bool IsInline = false;
  bool IsSecret = false;
  bool PrintsInFull = false;
  bool PrintsNull = false;
  ValueRange Range;
};

/// One member of a message or record, for the length of a visit.
struct Field {
  template <class T>
    requires(!std::is_same_v<std::remove_const_t<T>, Field>)
  Field(T& member) : Value(&member), Type(&WireTypeOf<T>) {}

  Field With(bool FieldStyle::* trait) && {
    Style.*trait = true;
    return *this;
  }

  void* Value;
  const WireType* Type;
  FieldStyle Style;
};

using FieldList = std::initializer_list<Field>;

/// A field that the given version has added.
template <std::int8_t Version>
Field Since(Field field) {
  field.Style.Since = Version;
  field.Style.PrintsNull = true;
  return field;
}

/// A 64-bit number that travelled as 32 bits before the given version.
template <std::int8_t Version>
Field WideSince(Field field) {
  field.Style.WideSince = Version;
  return field;
}

/// An index that the peer must keep within bounds: a number outside them fails the message, on either side.
template <std::int64_t Min, std::int64_t Max>
  requires(Min <= Max)
Field InRange(Field field) {
  field.Style.Range = {Min, Max};
  return field;
}

/// Text of one byte per character.
inline Field Ascii(Field&& field) { return std::move(field).With(&FieldStyle::IsAscii); }
/// A list of numbers or texts whose count is size-checked, as that of every other collection is.
inline Field Limited(Field&& field) { return std::move(field).With(&FieldStyle::IsLimited); }
/// A collection whose count has 16 bits.
inline Field ShortCount(Field&& field) { return std::move(field).With(&FieldStyle::HasShortCount); }
/// A record without a presence byte, which is optional only because older versions lack it.
inline Field Inline(Field&& field) { return std::move(field).With(&FieldStyle::IsInline); }
/// Text that the log masks.
inline Field Secret(Field&& field) { return std::move(field).With(&FieldStyle::IsSecret); }
/// A collection that the log shows element by element, not as its count.
inline Field Full(Field&& field) { return std::move(field).With(&FieldStyle::PrintsInFull); }
/// Text that the log shows as "null" when it is absent, as it does for text that a later version has added.
inline Field OrNull(Field&& field) { return std::move(field).With(&FieldStyle::PrintsNull); }

/// Does one thing with a list of fields.
class Archive {
 public:
  /// `names` is the source text of the list.
  virtual void Visit(std::string_view names, FieldList fields) = 0;

 protected:
  ~Archive() = default;
};

/// Reads all version groups of each list that it is shown, up to the given version.
class BodyReader final : public Archive {
 public:
  BodyReader(NetBinaryReader& reader, std::int8_t version) : _reader(reader), _version(version) {}
  void Visit(std::string_view names, FieldList fields) override;

 private:
  NetBinaryReader& _reader;
  std::int8_t _version;
};

class BodyWriter final : public Archive {
 public:
  BodyWriter(NetBinaryWriter& writer, std::int8_t version) : _writer(writer), _version(version) {}
  void Visit(std::string_view names, FieldList fields) override;

 private:
  NetBinaryWriter& _writer;
  std::int8_t _version;
};

/// Appends ",name=value" for each field.
class FieldPrinter final : public Archive {
 public:
  explicit FieldPrinter(std::string& text) : _text(text) {}
  void Visit(std::string_view names, FieldList fields) override;

 private:
  std::string& _text;
};

}  // namespace Nio

/// Shows members to an archive: `VISIT_FIELDS(archive, uid, Ascii(lang))`.
#define VISIT_FIELDS(archive, ...) (archive).Visit(#__VA_ARGS__, {__VA_ARGS__})

/// Inside a record.
#define WIRE_FIELDS(...) \
  void Fields(::Nio::Archive& archive) { VISIT_FIELDS(archive, __VA_ARGS__); }

/// Inside a message. Its fields follow all version groups of its base.
#define WIRE_BODY(Base, ...)                      \
  void Fields(::Nio::Archive& archive) override { \
    Base::Fields(archive);                        \
    VISIT_FIELDS(archive, __VA_ARGS__);           \
  }
