#include <fmt/format.h>

#include "net/codec/BitSet.h"
#include "net/codec/DecodingException.h"
#include "net/codec/NetBinaryReader.h"
#include "net/codec/NetBinaryWriter.h"
#include "net/codec/WireTypes.h"

namespace Nio {
namespace {

template <class Number>
void ReadValue(Number& number, NetBinaryReader& reader, const Pass&) {
  number = reader.Read<Number>();
}

template <class Number>
void WriteValue(const Number& number, NetBinaryWriter& writer, const Pass&) {
  writer.Write<Number>(number);
}

template <class Number>
void PrintValue(const Number& number, std::string& text, const FieldStyle&) {
  text += fmt::format("{}", number);
}

bool IsNarrow(const Pass& pass) { return pass.Style.WideSince > 0 && pass.MessageVersion < pass.Style.WideSince; }

void ReadValue(std::int64_t& number, NetBinaryReader& reader, const Pass& pass) {
  number = IsNarrow(pass) ? reader.Read<std::int32_t>() : reader.Read<std::int64_t>();
}

void WriteValue(const std::int64_t& number, NetBinaryWriter& writer, const Pass& pass) {
  if (IsNarrow(pass)) return writer.Write<std::int32_t>(static_cast<std::int32_t>(number));
  writer.Write<std::int64_t>(number);
}

void ReadValue(bool& flag, NetBinaryReader& reader, const Pass&) { flag = reader.ReadBoolean(); }
void WriteValue(const bool& flag, NetBinaryWriter& writer, const Pass&) { writer.WriteBoolean(flag); }
void PrintValue(const bool& flag, std::string& text, const FieldStyle&) { text += flag ? "True" : "False"; }

void ReadValue(String& value, NetBinaryReader& reader, const Pass& pass) {
  value = pass.Style.IsAscii ? reader.ReadAscii() : reader.ReadString();
}

void WriteValue(const String& value, NetBinaryWriter& writer, const Pass& pass) {
  if (pass.Style.IsAscii) return writer.WriteAscii(value);
  writer.WriteString(value);
}

void PrintValue(const String& value, std::string& text, const FieldStyle& style) {
  if (value) {
    text += style.IsSecret ? "***" : *value;
  } else if (style.PrintsNull) {
    text += "null";
  }
}

// A plain string is the key of a map, where an absent text counts as an empty one.
void ReadValue(std::string& key, NetBinaryReader& reader, const Pass& pass) {
  String value;
  ReadValue(value, reader, pass);
  key = std::move(value).value_or("");
}

void WriteValue(const std::string& key, NetBinaryWriter& writer, const Pass& pass) {
  WriteValue(String(key), writer, pass);
}

void ReadValue(ByteArray& bytes, NetBinaryReader& reader, const Pass&) {
  const auto count = reader.Read<std::int32_t>();
  if (count < 0) return bytes.reset();
  const ByteView read = reader.ReadBytes(count);
  bytes.emplace(read.begin(), read.end());
}

void WriteValue(const ByteArray& bytes, NetBinaryWriter& writer, const Pass&) {
  writer.Write<std::int32_t>(bytes ? static_cast<std::int32_t>(bytes->size()) : -1);
  writer.WriteBytes(OrEmpty(bytes));
}

void PrintValue(const ByteArray& bytes, std::string& text, const FieldStyle&) {
  text += bytes ? std::to_string(bytes->size()) : "null";
}

void ReadValue(BitSet& set, NetBinaryReader& reader, const Pass&) { set.unpack(reader.Read<std::int64_t>()); }
void WriteValue(const BitSet& set, NetBinaryWriter& writer, const Pass&) { writer.Write<std::int64_t>(set.pack()); }

void PrintValue(const BitSet& set, std::string& text, const FieldStyle&) {
  text += '{';
  for (int member = 0; member < BitSet::MaxSize; ++member) {
    if (set.Get(member)) text += fmt::format("{},", member);
  }
  text += '}';
}

/// Only integers declare ranges.
template <class T>
constexpr bool HasRange = std::is_integral_v<T> && !std::is_same_v<T, bool>;

template <class T>
std::string OutOfRange(const T& number, const ValueRange& range) {
  return fmt::format("{} is outside {} to {}", number, range.Min, range.Max);
}

}  // namespace

template <class T>
void ScalarType<T>::Read(void* value, NetBinaryReader& reader, const Pass& pass) const {
  T& read = *static_cast<T*>(value);
  ReadValue(read, reader, pass);
  if constexpr (HasRange<T>) {
    if (!pass.Style.Range.Contains(read)) throw OutOfRangeException(OutOfRange(read, pass.Style.Range));
  }
}

template <class T>
void ScalarType<T>::Write(void* value, NetBinaryWriter& writer, const Pass& pass) const {
  const T& written = *static_cast<const T*>(value);
  if constexpr (HasRange<T>) {
    if (!pass.Style.Range.Contains(written)) throw EncodingException(OutOfRange(written, pass.Style.Range));
  }
  WriteValue(written, writer, pass);
}

template <class T>
void ScalarType<T>::Print(void* value, std::string& text, const FieldStyle& style) const {
  PrintValue(*static_cast<const T*>(value), text, style);
}

template class ScalarType<bool>;
template class ScalarType<std::int8_t>;
template class ScalarType<std::int16_t>;
template class ScalarType<std::int32_t>;
template class ScalarType<std::int64_t>;
template class ScalarType<float>;
template class ScalarType<double>;
template class ScalarType<std::string>;
template class ScalarType<String>;
template class ScalarType<ByteArray>;
template class ScalarType<BitSet>;

}  // namespace Nio
