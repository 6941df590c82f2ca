#include "net/codec/WireType.h"

#include <algorithm>
#include <bit>
#include <charconv>

#include "net/codec/DecodingException.h"
#include "net/codec/NetBinaryReader.h"
#include "net/codec/NetBinaryWriter.h"

namespace Nio {
namespace {

/// A name that C++ reserves is declared with an underscore behind it.
std::string_view WithoutEscape(std::string_view name) {
  if (name.ends_with('_')) name.remove_suffix(1);
  return name;
}

/// The length of the first entry of a field list's text; a comma between brackets, as in "InRange<0, 24>(cell)",
/// belongs to its entry.
std::size_t EntryLength(std::string_view names) {
  int depth = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const char c = names[i];
    if (c == '(' || c == '<') ++depth;
    if (c == ')' || c == '>') --depth;
    if (c == ',' && depth == 0) return i;
  }
  return names.size();
}

/// Takes "Since<1>(Ascii(lang))," off the front of a field list's text, and gives "lang".
std::string_view TakeFieldName(std::string_view& names) {
  std::string_view entry = names.substr(0, EntryLength(names));
  names.remove_prefix(std::min(entry.size() + 1, names.size()));
  entry = entry.substr(0, entry.find(')'));
  return WithoutEscape(entry.substr(entry.find_last_of("( ") + 1));
}

VersionSet ExtensionsOf(FieldList fields) {
  VersionSet extensions = 0;
  for (const Field& field : fields) extensions |= 1u << field.Style.Since | field.Type->Extensions();
  return extensions;
}

/// Calls `transfer(field, pass)` for the fields of a record that travel in the pass's group.
template <class Transfer>
void ForEachInGroup(FieldList fields, const Pass& record, const Transfer& transfer) {
  for (const Field& field : fields) {
    if (field.Style.Since > record.Group) continue;
    const bool isContinuation = record.IsContinuation && field.Style.Since < record.Group;
    if (isContinuation && (field.Type->Extensions() >> record.Group & 1) == 0) continue;
    transfer(field, Pass{record.MessageVersion, record.Group, isContinuation, field.Style});
  }
}

template <class Function>
void ForEachGroup(FieldList fields, std::int8_t version, const Function& function) {
  function(Pass{.MessageVersion = version});
  if (version <= 0) return;
  const int last = std::min<int>(version, static_cast<int>(std::bit_width(ExtensionsOf(fields))) - 1);
  for (int group = 1; group <= last; ++group) {
    function(Pass{.MessageVersion = version, .Group = static_cast<std::int8_t>(group), .IsContinuation = true});
  }
}

void ReadGroup(FieldList fields, NetBinaryReader& reader, const Pass& record) {
  ForEachInGroup(fields, record,
                 [&](const Field& field, const Pass& pass) { field.Type->Read(field.Value, reader, pass); });
}

void WriteGroup(FieldList fields, NetBinaryWriter& writer, const Pass& record) {
  ForEachInGroup(fields, record,
                 [&](const Field& field, const Pass& pass) { field.Type->Write(field.Value, writer, pass); });
}

template <class Function>
void WithFields(const RecordType& type, void* record, const Function& function) {
  struct Forwarder final : Archive {
    explicit Forwarder(const Function& target) : Target(target) {}
    void Visit(std::string_view, FieldList fields) override { Target(fields); }
    const Function& Target;
  } forwarder(function);
  type.Visit(record, forwarder);
}

/// Keys travel whole in every group.
Pass KeyPass(Pass pass) {
  pass.IsContinuation = false;
  return pass;
}

/// A map's range bounds its keys, which are the indexes; a list's bounds its elements.
Pass ElementPass(const CollectionType& type, Pass pass) {
  if (type.Key() != nullptr) pass.Style.Range = {};
  return pass;
}

[[noreturn]] void ThrowNothingToContinue() {
  throw DecodingException("A later version group extends a record that the message does not hold");
}

}  // namespace

void collectionSizeCheck(int count) {
  if (count > MaxCollectionSize) throw IllegalCollectionSizeException(count);
}

void BodyReader::Visit(std::string_view, FieldList fields) {
  ForEachGroup(fields, _version, [&](const Pass& pass) { ReadGroup(fields, _reader, pass); });
}

void BodyWriter::Visit(std::string_view, FieldList fields) {
  ForEachGroup(fields, _version, [&](const Pass& pass) { WriteGroup(fields, _writer, pass); });
}

void FieldPrinter::Visit(std::string_view names, FieldList fields) {
  for (const Field& field : fields) {
    _text.append(",").append(TakeFieldName(names)).append("=");
    field.Type->Print(field.Value, _text, field.Style);
  }
}

void EnumType::Read(void* value, NetBinaryReader& reader, const Pass&) const {
  Set(value, Parse(reader.ReadAscii().value_or("")));
}

void EnumType::Write(void* value, NetBinaryWriter& writer, const Pass&) const { writer.WriteAscii(NameOf(Get(value))); }

void EnumType::Print(void* value, std::string& text, const FieldStyle&) const { text += NameOf(Get(value)); }

std::string EnumType::NameOf(std::int32_t number) const {
  for (const Member& member : Members()) {
    if (member.Value == number) return std::string(WithoutEscape(member.Name));
  }
  return std::to_string(number);
}

std::int32_t EnumType::Parse(std::string_view name) const {
  for (const Member& member : Members()) {
    if (WithoutEscape(member.Name) == name) return member.Value;
  }
  std::int32_t number = 0;
  const auto [end, error] = std::from_chars(name.begin(), name.end(), number);
  if (error == std::errc() && end == name.end()) return number;

  const Member& first = Members().front();
  if (first.Name == "unknown" || first.Name == "empty") return first.Value;
  throw UnknownEnumMemberException("Requested value '" + std::string(name) + "' was not found");
}

void RecordType::Read(void* value, NetBinaryReader& reader, const Pass& pass) const {
  WithFields(*this, value, [&](FieldList fields) { ReadGroup(fields, reader, pass); });
}

void RecordType::Write(void* value, NetBinaryWriter& writer, const Pass& pass) const {
  WithFields(*this, value, [&](FieldList fields) { WriteGroup(fields, writer, pass); });
}

void RecordType::Print(void* value, std::string& text, const FieldStyle&) const {
  const std::size_t firstComma = text.size();
  FieldPrinter printer(text);
  Visit(value, printer);
  text.replace(firstComma, 1, "[").append("]");
}

VersionSet RecordType::FindExtensions(void* record) const {
  VersionSet extensions = 0;
  WithFields(*this, record, [&](FieldList fields) { extensions = ExtensionsOf(fields); });
  return extensions;
}

void OptionalType::Read(void* value, NetBinaryReader& reader, const Pass& pass) const {
  if (!pass.Style.IsInline && reader.Read<std::int8_t>() == 0) return;
  void* content = pass.IsContinuation ? Content(value) : Emplace(value);
  if (content == nullptr) ThrowNothingToContinue();
  Element().Read(content, reader, pass);
}

void OptionalType::Write(void* value, NetBinaryWriter& writer, const Pass& pass) const {
  void* content = Content(value);
  if (!pass.Style.IsInline) {
    writer.WriteBoolean(content != nullptr);
  } else if (content == nullptr) {
    content = Emplace(value);
  }
  if (content != nullptr) Element().Write(content, writer, pass);
}

void OptionalType::Print(void* value, std::string& text, const FieldStyle& style) const {
  if (void* content = Content(value)) return Element().Print(content, text, style);
  text += "null";
}

void CollectionType::Read(void* value, NetBinaryReader& reader, const Pass& pass) const {
  const int count = pass.Style.HasShortCount ? reader.Read<std::int16_t>() : reader.Read<std::int32_t>();
  if (count < 0) return Reset(value);
  if (!IsArray() || !Element().IsScalar() || pass.Style.IsLimited) collectionSizeCheck(count);
  if (pass.IsContinuation) return ContinueEntries(Content(value), count, reader, pass);
  ReadEntries(Emplace(value), count, reader, pass);
}

// Nothing is reserved: the collection grows only by entries that were really there.
void CollectionType::ReadEntries(void* collection, int count, NetBinaryReader& reader, const Pass& pass) const {
  const Pass elementPass = ElementPass(*this, pass);
  const auto readKey = [&](void* key) { Key()->Read(key, reader, pass); };
  const auto readElement = [&](void* element) { Element().Read(element, reader, elementPass); };
  const Filler fillKey = std::cref(readKey);
  const Filler fillElement = std::cref(readElement);
  for (int i = 0; i < count; ++i) Add(collection, fillKey, fillElement);
}

void CollectionType::ContinueEntries(void* collection, int count, NetBinaryReader& reader, const Pass& pass) const {
  const Filler fillKey = [&](void* key) { Key()->Read(key, reader, KeyPass(pass)); };
  const Pass elementPass = ElementPass(*this, pass);
  for (int i = 0; i < count; ++i) {
    void* element = collection != nullptr ? Find(collection, i, fillKey) : nullptr;
    if (element == nullptr) ThrowNothingToContinue();
    Element().Read(element, reader, elementPass);
  }
}

void CollectionType::Write(void* value, NetBinaryWriter& writer, const Pass& pass) const {
  void* collection = Content(value);
  const int count = collection != nullptr ? static_cast<int>(Size(collection)) : -1;
  if (pass.Style.HasShortCount) {
    writer.Write<std::int16_t>(static_cast<std::int16_t>(count));
  } else {
    writer.Write<std::int32_t>(count);
  }
  if (collection == nullptr) return;
  const Pass elementPass = ElementPass(*this, pass);
  ForEach(collection, [&](void* key, void* element) {
    if (key != nullptr) Key()->Write(key, writer, KeyPass(pass));
    Element().Write(element, writer, elementPass);
  });
}

void CollectionType::Print(void* value, std::string& text, const FieldStyle& style) const {
  void* collection = Content(value);
  if (collection == nullptr || !style.PrintsInFull) {
    text += collection != nullptr ? std::to_string(Size(collection)) : "null";
    return;
  }
  text += '{';
  ForEach(collection, [&](void* key, void* element) {
    if (key != nullptr) {
      Key()->Print(key, text, style);
      text += ':';
    }
    Element().Print(element, text, style);
    text += ',';
  });
  text += '}';
}

}  // namespace Nio
