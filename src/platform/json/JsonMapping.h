#pragma once

// JSON for described records, and for numbers, texts, enums, optionals, shared pointers, lists and maps of them.
//
// A member goes by its own name, in any case, unless its record lists another:
//   static constexpr JsonName JsonNames[]{{"UserId", "userID"}};
// An enum is written as its number, and read from that or from its name. A type chooses a form of its own with the
// members `Json ToJson() const` and `void FromJson(const Json&)`.

#include <memory>
#include <ranges>
#include <utility>

#include "platform/core/Time.h"
#include "platform/core/TypeId.h"
#include "platform/json/Json.h"
#include "platform/reflection/Describe.h"

namespace Platform {

struct JsonName {
  std::string_view Member;
  std::string_view Name;
};

Json UtcToJson(UtcTime time);
UtcTime UtcFromJson(const Json& json);
/// The shortest number that reads back as the same float.
Json FloatToJson(float value);

template <class Record>
constexpr std::string_view JsonNameOf(std::string_view member) {
  if constexpr (requires { Record::JsonNames; }) {
    for (const JsonName& renamed : Record::JsonNames) {
      if (renamed.Member == member) return renamed.Name;
    }
  }
  return member;
}

template <class T>
concept JsonMap = requires { typename T::mapped_type; };

template <class T>
concept Nullable = requires(T value) {
  *value;
  value.reset();
};

template <class T>
Json ToJson(const T& value) {
  if constexpr (requires { value.ToJson(); }) {
    return value.ToJson();
  } else if constexpr (std::is_same_v<T, float>) {
    return FloatToJson(value);
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::int64_t>(value);
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, Json> ||
                       std::is_convertible_v<T, std::string_view>) {
    return Json(value);
  } else if constexpr (std::is_same_v<T, UtcTime>) {
    return UtcToJson(value);
  } else if constexpr (std::is_convertible_v<T, Seconds>) {
    return Seconds(value).count();
  } else if constexpr (Nullable<T>) {
    return value ? ToJson(*value) : Json();
  } else if constexpr (Described<T>) {
    Json object = Json::Object();
    ForEachMember(value, [&](std::string_view name, const auto& member) {
      object.Set(std::string(JsonNameOf<T>(name)), ToJson(member));
    });
    return object;
  } else if constexpr (std::ranges::range<T>) {
    Json collection = JsonMap<T> ? Json::Object() : Json::Array();
    for (const auto& element : value) {
      if constexpr (JsonMap<T>) {
        collection.Set(ToJson(element.first).AsText(), ToJson(element.second));
      } else {
        collection.Add(ToJson(element));
      }
    }
    return collection;
  } else {
    throw JsonError(std::string(TypeId::Of<T>().Name()) + " has no JSON form");
  }
}

template <class T>
T FromJson(const Json& json);

/// Members that the JSON lacks keep their values, as does anything but an optional or a pointer that it gives as null.
template <class T>
void FromJson(const Json& json, T& value) {
  if constexpr (requires { value.FromJson(json); }) {
    value.FromJson(json);
  } else if constexpr (std::is_same_v<T, Json>) {
    value = json;
  } else if constexpr (Nullable<T>) {
    using Inner = std::remove_cvref_t<decltype(*value)>;
    if (json.IsNull()) return value.reset();
    if constexpr (requires { value.has_value(); }) {
      value = FromJson<Inner>(json);
    } else {
      auto inner = std::make_shared<Inner>();
      FromJson(json, *inner);
      value = std::move(inner);
    }
  } else if (json.IsNull()) {
    return;
  } else if constexpr (std::is_same_v<T, bool>) {
    value = json.AsBool();
  } else if constexpr (std::is_integral_v<T>) {
    if (!std::in_range<T>(json.AsInteger())) throw JsonError("A number in the JSON text is out of range");
    value = static_cast<T>(json.AsInteger());
  } else if constexpr (std::is_floating_point_v<T>) {
    value = static_cast<T>(json.AsReal());
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (DescribedEnum<T>) {
      if (const auto named = ParseEnum<T>(json.AsText())) return void(value = *named);
    }
    value = static_cast<T>(FromJson<std::underlying_type_t<T>>(json));
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = json.AsText();
  } else if constexpr (std::is_same_v<T, UtcTime>) {
    value = UtcFromJson(json);
  } else if constexpr (std::is_same_v<T, Seconds>) {
    value = Seconds(json.AsReal());
  } else if constexpr (Described<T>) {
    if (json.GetKind() != Json::Kind::Object)
      throw JsonError("Expected an object for " + std::string(TypeId::Of<T>().Name()));
    ForEachMember(value, [&](std::string_view name, auto& member) {
      if (const Json* given = json.Find(JsonNameOf<T>(name))) FromJson(*given, member);
    });
  } else if constexpr (JsonMap<T>) {
    value.clear();
    for (const auto& [key, element] : json.Members()) FromJson(element, value[FromJson<typename T::key_type>(key)]);
  } else {
    value.clear();
    for (const Json& element : json.Elements()) value.insert(value.end(), FromJson<typename T::value_type>(element));
  }
}

template <class T>
T FromJson(const Json& json) {
  T value{};
  FromJson(json, value);
  return value;
}

}  // namespace Platform
