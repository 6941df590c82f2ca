#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Namespaces.h"

namespace Platform {

struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A JSON value. Objects keep their members in order. Reading a value as something that it cannot be throws a
/// JsonError; numbers and flags are also read from texts, and texts from them, as web APIs mix these up.
class Json {
 public:
  enum class Kind { Null, Bool, Integer, Real, Text, Array, Object };
  struct Member;

  Json();
  Json(bool value);
  Json(double value);
  Json(std::string value);
  Json(std::string_view value) : Json(std::string(value)) {}
  Json(const char* value) : Json(std::string(value)) {}
  template <std::integral Integer>
  Json(Integer value) : Json() {
    _kind = Kind::Integer;
    _integer = static_cast<std::int64_t>(value);
  }
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  static Json Array(std::vector<Json> elements = {});
  /// `Json::Object({{"result", true}, {"name", name}})`
  static Json Object(std::vector<Member> members);
  static Json Object();

  static Json Parse(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text);
  /// Without white space.
  std::string Dump() const;

  Kind GetKind() const { return _kind; }
  bool IsNull() const { return _kind == Kind::Null; }
  bool AsBool() const;
  std::int64_t AsInteger() const;
  double AsReal() const;
  std::string AsText() const;
  const std::vector<Json>& Elements() const;
  const std::vector<Member>& Members() const;

  /// The member of that name or, failing that, of that name in another case. None unless this is an object.
  const Json* Find(std::string_view name) const;
  /// Null if there is no such member.
  const Json& operator[](std::string_view name) const;
  void Set(std::string name, Json value);
  void Add(Json element);

  bool operator==(const Json& other) const;

 private:
  [[noreturn]] void ThrowExpected(std::string_view what) const;

  Kind _kind = Kind::Null;
  std::int64_t _integer = 0;
  double _real = 0;
  std::string _text;
  std::vector<Json> _elements;
  std::vector<Member> _members;
};

struct Json::Member {
  bool operator==(const Member&) const = default;

  std::string Name;
  Json Value;
};

}  // namespace Platform
