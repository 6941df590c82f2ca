#pragma once

#include <chrono>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/TypeId.h"
#include "platform/reflection/Describe.h"

namespace Platform {

/// What a log shows in place of a secret.
inline constexpr std::string_view SecretMask = "***";
/// Whether a member or key of this name holds a password, a token or the like.
bool IsSecretName(std::string_view name);

/// A list, a queue, a set or a map; a text is none.
template <class T>
concept LogCollection = !std::is_convertible_v<const T&, std::string_view> && !Described<T> &&
                        requires(const T& value) { value.begin() != value.end(); };

/// What a converter learns of a value that the writer is about to write.
struct LogValue {
  template <class T>
  static LogValue Of([[maybe_unused]] const T& value) {
    LogValue described{TypeId::Of<T>()};
    if constexpr (LogCollection<T>)
      described.Count = static_cast<std::size_t>(std::distance(value.begin(), value.end()));
    return described;
  }

  TypeId Type;
  /// The number of elements, for a collection.
  std::optional<std::size_t> Count;
};

class LogTextWriter;

/// Writes the values that it takes on in a form of its own, in place of the writer's.
class ILogTextConverter {
 public:
  virtual ~ILogTextConverter() = default;
  virtual bool CanConvert(const LogValue& value) const = 0;
  virtual void WriteJson(LogTextWriter& writer, const LogValue& value) const = 0;
};

/// Writes any value as one line of JSON for the log. Texts under a secret name (see IsSecretName) are masked at any
/// depth, and a value that says nothing of itself shows as its type's name. It is not meant to be read back.
class LogTextWriter {
 public:
  /// The converter, when given, is offered every value first, at any depth. It must outlive the writer.
  explicit LogTextWriter(const ILogTextConverter* converter = nullptr);

  template <class T>
  void Write(const T& value);
  void WriteInteger(std::int64_t number);

  const std::string& Text() const { return _text; }

 private:
  template <class T>
  void WriteRecord(const T& record);
  template <class T>
  void WriteCollection(const T& collection);
  template <class T>
  void WritePointee(const T& pointer);

  template <class T>
  void WriteMember(std::string_view name, const T& value) {
    const bool wasMasked = BeginMember(name);
    Write(value);
    _masked = wasMasked;
  }

  void WriteToken(std::string_view token);
  void WriteString(std::string_view text);
  void WriteQuoted(std::string_view text);
  void WriteReal(double number);
  void WriteReal(float number);
  /// False, with a placeholder written, when the nesting is so deep that records must refer to each other.
  bool Open(char bracket);
  void Close(char bracket);
  /// Tells whether texts were masked before this member.
  bool BeginMember(std::string_view name);
  void Separate();
  /// False when the converter leaves the value to the writer.
  bool Convert(const LogValue& value);

  std::string _text;
  const ILogTextConverter* _converter;
  int _depth = 0;
  bool _masked = false;
};

template <class T>
std::string ToLogText(const T& value) {
  LogTextWriter writer;
  writer.Write(value);
  return writer.Text();
}

template <class T>
void LogTextWriter::Write([[maybe_unused]] const T& value) {
  if (_converter && Convert(LogValue::Of(value))) return;
  if constexpr (std::same_as<T, bool>) {
    WriteToken(value ? "true" : "false");
  } else if constexpr (DescribedEnum<T>) {
    WriteQuoted(EnumName(value));
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    WriteInteger(static_cast<std::int64_t>(value));
  } else if constexpr (std::is_floating_point_v<T>) {
    WriteReal(value);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    WriteString(value);
  } else if constexpr (Described<T>) {
    WriteRecord(value);
  } else if constexpr (LogCollection<T>) {
    WriteCollection(value);
  } else if constexpr (std::is_pointer_v<T> || requires { value.has_value(); } || requires { value.get(); }) {
    WritePointee(value);
  } else if constexpr (requires { value.time_since_epoch(); }) {
    Write(std::chrono::duration_cast<std::chrono::seconds>(value.time_since_epoch()));
  } else if constexpr (requires { typename T::period; }) {
    Write(value.count());
  } else if constexpr (requires { std::string(value.ToString()); }) {
    WriteString(value.ToString());
  } else {
    WriteQuoted(TypeId::Of<T>().Name());
  }
}

template <class T>
void LogTextWriter::WriteRecord(const T& record) {
  if (!Open('{')) return;
  ForEachMember(record, [&](std::string_view name, const auto& member) { WriteMember(name, member); });
  Close('}');
}

template <class T>
void LogTextWriter::WriteCollection(const T& collection) {
  if constexpr (requires { typename T::mapped_type; }) {
    if (!Open('{')) return;
    for (const auto& [key, value] : collection) {
      if constexpr (std::is_convertible_v<decltype(key), std::string_view>) {
        WriteMember(key, value);
      } else {
        WriteMember(ToLogText(key), value);
      }
    }
    Close('}');
  } else {
    if (!Open('[')) return;
    for (const auto& element : collection) Write(element);
    Close(']');
  }
}

template <class T>
void LogTextWriter::WritePointee(const T& pointer) {
  if (!pointer) return WriteToken("null");
  if constexpr (requires { sizeof(*pointer); }) {
    Write(*pointer);
  } else {
    WriteQuoted(TypeId::Of<T>().Name());
  }
}

}  // namespace Platform
