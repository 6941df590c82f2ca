#pragma once

// The types that a field can have: numbers, bool, the aliases below, described enums, records with WIRE_FIELDS, and
// std::optional of an enum or record. The protocol tells absent from empty, so texts and collections are optional.

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_set.h>

#include "net/codec/WireType.h"
#include "platform/core/Bytes.h"
#include "platform/core/OrderedMap.h"
#include "platform/reflection/Describe.h"

namespace Nio {

using namespace Platform;

class BitSet;

using String = std::optional<std::string>;
using ByteArray = std::optional<Bytes>;
using BoolList = std::optional<std::deque<bool>>;
template <class T>
using List = std::optional<std::vector<T>>;
template <class T>
using Set = std::optional<tsl::ordered_set<T>>;
template <class Key, class Value>
using Map = std::optional<OrderedMap<Key, Value>>;
template <class Key, class Value>
using SortedMap = std::optional<std::map<Key, Value>>;

/// The text or collection, or an empty one if it is absent: `for (const auto& gift : OrEmpty(list.gifts))`.
template <class T>
const T& OrEmpty(const std::optional<T>& value) {
  static const T empty;
  return value ? *value : empty;
}
template <class T>
void OrEmpty(std::optional<T>&&) = delete;

template <class T>
concept WireRecord = requires(T& record, Archive& archive) { record.Fields(archive); };

template <class Enum>
class EnumTypeOf final : public EnumType {
 public:
  std::span<const Member> Members() const override { return AllMembers; }
  std::int32_t Get(void* value) const override { return static_cast<std::int32_t>(*static_cast<Enum*>(value)); }
  void Set(void* value, std::int32_t number) const override { *static_cast<Enum*>(value) = static_cast<Enum>(number); }

 private:
  static constexpr auto AllMembers = [] {
    std::array<Member, Enumerators<Enum>.size()> members;
    for (std::size_t i = 0; i < members.size(); ++i) {
      members[i] = {static_cast<std::int32_t>(Enumerators<Enum>[i].Value), Enumerators<Enum>[i].Name};
    }
    return members;
  }();
};

template <class Record>
class RecordTypeOf final : public RecordType {
 public:
  void Visit(void* record, Archive& archive) const override { static_cast<Record*>(record)->Fields(archive); }

  VersionSet Extensions() const override {
    static const VersionSet extensions = [this] {
      Record sample;
      return FindExtensions(&sample);
    }();
    return extensions;
  }
};

template <class Base, class T, class ElementValue>
class NullableOf : public Base {
 public:
  void* Content(void* value) const final { return Holder(value) ? &*Holder(value) : nullptr; }
  void* Emplace(void* value) const final { return &Holder(value).emplace(T()); }
  void Reset(void* value) const final { Holder(value).reset(); }
  const WireType& Element() const final { return WireTypeOf<ElementValue>; }

 protected:
  ~NullableOf() = default;
  static T& Typed(void* content) { return *static_cast<T*>(content); }

 private:
  static std::optional<T>& Holder(void* value) { return *static_cast<std::optional<T>*>(value); }
};

template <class T>
class OptionalTypeOf final : public NullableOf<OptionalType, T, T> {};

template <class Sequence>
class ListTypeOf final : public NullableOf<CollectionType, Sequence, typename Sequence::value_type> {
 public:
  using Filler = CollectionType::Filler;

  bool IsArray() const override { return true; }
  std::size_t Size(void* list) const override { return this->Typed(list).size(); }

  void Add(void* list, const Filler&, const Filler& fillElement) const override {
    fillElement(&this->Typed(list).emplace_back());
  }

  void* Find(void* list, std::size_t index, const Filler&) const override {
    return index < Size(list) ? &this->Typed(list)[index] : nullptr;
  }

  void ForEach(void* list, const CollectionType::EntryVisitor& visit) const override {
    for (auto& element : this->Typed(list)) visit(nullptr, &element);
  }
};

template <class T>
class SetTypeOf final : public NullableOf<CollectionType, tsl::ordered_set<T>, T> {
 public:
  using Filler = CollectionType::Filler;

  std::size_t Size(void* set) const override { return this->Typed(set).size(); }
  void* Find(void*, std::size_t, const Filler&) const override { return nullptr; }

  void Add(void* set, const Filler&, const Filler& fillElement) const override {
    T element{};
    fillElement(&element);
    this->Typed(set).insert(element);
  }

  void ForEach(void* set, const CollectionType::EntryVisitor& visit) const override {
    for (T element : this->Typed(set)) visit(nullptr, &element);
  }
};

template <class Dictionary>
class MapTypeOf final : public NullableOf<CollectionType, Dictionary, typename Dictionary::mapped_type> {
 public:
  using Filler = CollectionType::Filler;
  using KeyValue = typename Dictionary::key_type;
  using Mapped = typename Dictionary::mapped_type;

  const WireType* Key() const override { return &WireTypeOf<KeyValue>; }
  std::size_t Size(void* map) const override { return this->Typed(map).size(); }

  void Add(void* map, const Filler& fillKey, const Filler& fillElement) const override {
    fillElement(&(this->Typed(map)[Filled(fillKey)] = Mapped()));
  }

  void* Find(void* map, std::size_t, const Filler& fillKey) const override {
    return Platform::Find(this->Typed(map), Filled(fillKey));
  }

  void ForEach(void* map, const CollectionType::EntryVisitor& visit) const override {
    // An ordered map's iterators are read-only, although the map is not.
    for (auto& [key, element] : this->Typed(map)) visit(const_cast<KeyValue*>(&key), const_cast<Mapped*>(&element));
  }

 private:
  static KeyValue Filled(const Filler& fillKey) {
    KeyValue key{};
    fillKey(&key);
    return key;
  }
};

template <class T>
struct WireTypeFor {
  using Type = std::conditional_t<std::is_enum_v<T>, EnumTypeOf<T>,
                                  std::conditional_t<WireRecord<T>, RecordTypeOf<T>, ScalarType<T>>>;
};

template <>
struct WireTypeFor<String> {
  using Type = ScalarType<String>;
};

template <>
struct WireTypeFor<ByteArray> {
  using Type = ScalarType<ByteArray>;
};

template <>
struct WireTypeFor<BoolList> {
  using Type = ListTypeOf<std::deque<bool>>;
};

template <class T>
struct WireTypeFor<std::optional<T>> {
  using Type = OptionalTypeOf<T>;
};

template <class T>
struct WireTypeFor<List<T>> {
  using Type = ListTypeOf<std::vector<T>>;
};

template <class T>
struct WireTypeFor<Set<T>> {
  using Type = SetTypeOf<T>;
};

template <class Key, class Value>
struct WireTypeFor<Map<Key, Value>> {
  using Type = MapTypeOf<OrderedMap<Key, Value>>;
};

template <class Key, class Value>
struct WireTypeFor<SortedMap<Key, Value>> {
  using Type = MapTypeOf<std::map<Key, Value>>;
};

}  // namespace Nio
