#pragma once

// How each kind of value travels and is logged. The rules are here, free of templates; WireTypes.h adds the few
// operations that depend on a member's C++ type.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "net/codec/Archive.h"

namespace Nio {

inline constexpr int MaxCollectionSize = 0x10000;

/// Throws IllegalCollectionSizeException for a count above MaxCollectionSize.
void collectionSizeCheck(int count);

/// Bit v stands for version v.
using VersionSet = std::uint32_t;

/// Where in a body a value is.
struct Pass {
  std::int8_t MessageVersion = 0;
  std::int8_t Group = 0;
  /// The value has travelled in an earlier group, so only what this group adds to its records does now.
  bool IsContinuation = false;
  FieldStyle Style;
};

class WireType {
 public:
  virtual void Read(void* value, NetBinaryReader& reader, const Pass& pass) const = 0;
  virtual void Write(void* value, NetBinaryWriter& writer, const Pass& pass) const = 0;
  virtual void Print(void* value, std::string& text, const FieldStyle& style) const = 0;
  /// The versions that have added fields to a record anywhere inside the value.
  virtual VersionSet Extensions() const { return 0; }
  /// A number, a flag or a text. Arrays of these are not size-checked.
  virtual bool IsScalar() const { return false; }

 protected:
  constexpr ~WireType() = default;
};

/// Instantiated in ScalarType.cpp for the numbers, bool, texts, bytes and BitSet.
template <class T>
class ScalarType final : public WireType {
 public:
  void Read(void* value, NetBinaryReader& reader, const Pass& pass) const override;
  void Write(void* value, NetBinaryWriter& writer, const Pass& pass) const override;
  void Print(void* value, std::string& text, const FieldStyle& style) const override;
  bool IsScalar() const override { return true; }
};

/// Travels as its member's name, or as digits if it is no member. An enum that begins with `unknown` or `empty` reads
/// any other name as that; for the others such a name fails the message.
class EnumType : public WireType {
 public:
  struct Member {
    std::int32_t Value = 0;
    std::string_view Name;
  };

  void Read(void* value, NetBinaryReader& reader, const Pass& pass) const final;
  void Write(void* value, NetBinaryWriter& writer, const Pass& pass) const final;
  void Print(void* value, std::string& text, const FieldStyle& style) const final;

  virtual std::span<const Member> Members() const = 0;
  virtual std::int32_t Get(void* value) const = 0;
  virtual void Set(void* value, std::int32_t number) const = 0;

 protected:
  ~EnumType() = default;

 private:
  std::string NameOf(std::int32_t number) const;
  std::int32_t Parse(std::string_view name) const;
};

/// Its fields, with no length and no marker.
class RecordType : public WireType {
 public:
  void Read(void* value, NetBinaryReader& reader, const Pass& pass) const final;
  void Write(void* value, NetBinaryWriter& writer, const Pass& pass) const final;
  void Print(void* value, std::string& text, const FieldStyle& style) const final;

  virtual void Visit(void* record, Archive& archive) const = 0;

 protected:
  ~RecordType() = default;
  VersionSet FindExtensions(void* record) const;
};

/// A value that may be absent, held in a std::optional.
class NullableType : public WireType {
 public:
  /// Null when absent.
  virtual void* Content(void* value) const = 0;
  virtual void* Emplace(void* value) const = 0;
  virtual void Reset(void* value) const = 0;
  /// The type of the record or enum, of a list's elements or of a map's values.
  virtual const WireType& Element() const = 0;

  VersionSet Extensions() const final { return Element().Extensions(); }

 protected:
  ~NullableType() = default;
};

/// A record or enum behind a presence byte.
class OptionalType : public NullableType {
 public:
  void Read(void* value, NetBinaryReader& reader, const Pass& pass) const final;
  void Write(void* value, NetBinaryWriter& writer, const Pass& pass) const final;
  void Print(void* value, std::string& text, const FieldStyle& style) const final;

 protected:
  ~OptionalType() = default;
};

/// A count, negative when the collection is absent, and that many entries.
class CollectionType : public NullableType {
 public:
  using Filler = std::function<void(void* value)>;
  using EntryVisitor = std::function<void(void* key, void* element)>;

  void Read(void* value, NetBinaryReader& reader, const Pass& pass) const final;
  void Write(void* value, NetBinaryWriter& writer, const Pass& pass) const final;
  void Print(void* value, std::string& text, const FieldStyle& style) const final;

  /// Null for a list or set.
  virtual const WireType* Key() const { return nullptr; }
  virtual bool IsArray() const { return false; }
  virtual std::size_t Size(void* collection) const = 0;
  virtual void Add(void* collection, const Filler& fillKey, const Filler& fillElement) const = 0;
  /// The element at `index` of a list, or under the filled key of a map. Null if there is none.
  virtual void* Find(void* collection, std::size_t index, const Filler& fillKey) const = 0;
  virtual void ForEach(void* collection, const EntryVisitor& visit) const = 0;

 protected:
  ~CollectionType() = default;

 private:
  void ReadEntries(void* collection, int count, NetBinaryReader& reader, const Pass& pass) const;
  void ContinueEntries(void* collection, int count, NetBinaryReader& reader, const Pass& pass) const;
};

}  // namespace Nio
