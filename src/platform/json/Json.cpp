/*
 * Wraps the JSON library in a value type of the platform's own. Text is checked for depth, parsed
 * by the library and copied into `Json` values; `Dump` walks them back into text. Each value
 * carries its kind, and the `As` readers convert between kinds where nothing is in doubt and throw
 * `JsonError` otherwise. Looking up a member that is absent gives null rather than an error.
 */
#include "platform/json/Json.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/text/Numbers.h"

namespace Platform {
namespace {

using Parsed = nlohmann::ordered_json;

/// Values are walked recursively, so a peer must not be able to nest them at will.
constexpr int DeepestNesting = 64;

Json FromParsed(const Parsed& value) {
  if (value.is_object()) {
    std::vector<Json::Member> members;
    for (const auto& member : value.items()) members.push_back({member.key(), FromParsed(member.value())});
    return Json::Object(std::move(members));
  }
  if (value.is_array()) {
    Json array = Json::Array();
    for (const Parsed& element : value) array.Add(FromParsed(element));
    return array;
  }
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>();
  // An unsigned number above the signed range turns negative when read as one, and is then kept as
  // a real: 9223372036854775808 takes that way.
  if (value.is_number_integer() && (!value.is_number_unsigned() || value.get<std::int64_t>() >= 0))
    return value.get<std::int64_t>();
  return value.is_number() ? Json(value.get<double>()) : Json();
}

// Compact, on one line. Bytes that are not valid UTF-8 are replaced, where the library would by
// default throw.
std::string DumpParsed(const Parsed& value) { return value.dump(-1, ' ', false, Parsed::error_handler_t::replace); }

/// Whether brackets outside strings nest deeper than `most`. Measured before the parse rather than by a callback of
/// the parser's: given one, the parser looks through the whole of an array at the end of each object in it, and a
/// long list of records then takes a time that grows with the square of its length (a few MiB, many seconds).
bool NestsDeeperThan(std::string_view text, int most) {
  int depth = 0;
  bool inString = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char letter = text[at];
    if (inString) {
      if (letter == '\\') {
        // Skips the escaped character, so that an escaped quote does not end the string and the
        // brackets after it are not counted.
        ++at;
      } else if (letter == '"') {
        inString = false;
      }
    } else if (letter == '"') {
      inString = true;
    } else if (letter == '[' || letter == '{') {
      // With a limit of 64, the 64th open bracket passes and the 65th stops the scan. Whether
      // brackets match is left to the parser.
      if (++depth > most) return true;
    } else if (letter == ']' || letter == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace

Json::Json() = default;
// A flag is kept as 0 or 1 in the integer's field, which lets `AsBool` read both kinds alike.
Json::Json(bool value) : _kind(Kind::Bool), _integer(value) {}
Json::Json(double value) : _kind(Kind::Real), _real(value) {}
Json::Json(std::string value) : _kind(Kind::Text), _text(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;
// The kind counts as well, so the integer 1 differs from the real 1.0, and so does the order of an
// object's members.
bool Json::operator==(const Json& other) const = default;

Json Json::Array(std::vector<Json> elements) {
  Json array;
  array._kind = Kind::Array;
  array._elements = std::move(elements);
  return array;
}

Json Json::Object(std::vector<Member> members) {
  Json object;
  object._kind = Kind::Object;
  object._members = std::move(members);
  return object;
}

Json Json::Object() { return Object({}); }

Json Json::Parse(std::string_view text) {
  try {
    if (NestsDeeperThan(text, DeepestNesting)) throw JsonError("The JSON text is nested too deeply");
    return FromParsed(Parsed::parse(text));
  } catch (const Parsed::parse_error& error) {
    // The parser's own message quotes the text, which may hold secrets.
    throw JsonError(fmt::format("The text is not JSON at byte {}", error.byte));
  } catch (const Parsed::exception&) {
    // Reached by a number such as 1e999, which is well formed but fits no double. The handler for
    // parse errors must stay ahead of this one, which would catch those too.
    throw JsonError("The JSON text holds a number that is out of range");
  }
}

std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

// Recursive, with members in their stored order. Names and texts go through the library, which
// escapes them.
std::string Json::Dump() const {
  std::vector<std::string> parts;
  switch (_kind) {
    case Kind::Null:
      return "null";
    case Kind::Bool:
      return _integer != 0 ? "true" : "false";
    case Kind::Integer:
      return std::to_string(_integer);
    case Kind::Real:
      // A whole real keeps its point, as in 2.0, and so is a real again when parsed; NaN and
      // infinity become null.
      return DumpParsed(_real);
    case Kind::Text:
      return DumpParsed(_text);
    case Kind::Array:
      for (const Json& element : _elements) parts.push_back(element.Dump());
      return '[' + Join(parts, ",") + ']';
    case Kind::Object:
      for (const Member& member : _members) parts.push_back(DumpParsed(member.Name) + ':' + member.Value.Dump());
      return '{' + Join(parts, ",") + '}';
  }
  return {};
}

bool Json::AsBool() const {
  if (_kind == Kind::Bool || _kind == Kind::Integer) return _integer != 0;
  if (EqualsIgnoreCase(_text, "true")) return true;
  if (EqualsIgnoreCase(_text, "false")) return false;
  // Reached by any other text, and by reals, nulls, arrays and objects, which have no text to
  // compare.
  ThrowExpected("a flag");
}

std::int64_t Json::AsInteger() const {
  if (_kind == Kind::Integer) return _integer;
  // 3.0 passes as 3, while 3.5 does not. The bound comes before the cast, whose result is
  // undefined for a real outside the integer's range; infinity fails it, and NaN already fails the
  // comparison with itself.
  if (_kind == Kind::Real && _real == std::trunc(_real) && std::abs(_real) < 0x1p63)
    return static_cast<std::int64_t>(_real);
  if (const auto number = Platform::TryParse<std::int64_t>(_text)) return *number;
  ThrowExpected("a whole number");
}

double Json::AsReal() const {
  if (_kind == Kind::Real) return _real;
  // Beyond 2^53 not every integer has a double of its own, so the result may be rounded.
  if (_kind == Kind::Integer) return static_cast<double>(_integer);
  if (const auto number = Platform::TryParse<double>(_text)) return *number;
  ThrowExpected("a number");
}

std::string Json::AsText() const {
  if (_kind == Kind::Null || _kind == Kind::Array || _kind == Kind::Object) ThrowExpected("a text");
  // Flags and numbers read as they would be written: the integer 5 gives "5".
  return _kind == Kind::Text ? _text : Dump();
}

const std::vector<Json>& Json::Elements() const {
  if (_kind != Kind::Array) ThrowExpected("an array");
  return _elements;
}

const std::vector<Json::Member>& Json::Members() const {
  if (_kind != Kind::Object) ThrowExpected("an object");
  return _members;
}

// An exact name wins wherever it stands; failing that, the first that differs only in case. With
// members `Name` and `name`, asking for `name` finds the second and `NAME` the first. A value that
// is not an object has no members, so the answer is null.
const Json* Json::Find(std::string_view name) const {
  const Json* similar = nullptr;
  for (const Member& member : _members) {
    if (member.Name == name) return &member.Value;
    if (similar == nullptr && EqualsIgnoreCase(member.Name, name)) similar = &member.Value;
  }
  return similar;
}

const Json& Json::operator[](std::string_view name) const {
  // Static, so that the reference outlives the call. As null has no members either, lookups can be
  // chained through absent ones.
  static const Json null;
  const Json* member = Find(name);
  return member != nullptr ? *member : null;
}

void Json::Set(std::string name, Json value) {
  if (_kind != Kind::Object) ThrowExpected("an object");
  // Matches case exactly, unlike `Find`: setting `name` beside `Name` adds a second member. A
  // replaced member keeps its place.
  if (const auto member = std::ranges::find(_members, name, &Member::Name); member != _members.end()) {
    member->Value = std::move(value);
  } else {
    _members.push_back({std::move(name), std::move(value)});
  }
}

void Json::Add(Json element) {
  if (_kind != Kind::Array) ThrowExpected("an array");
  _elements.push_back(std::move(element));
}

// Tells only what was expected, and leaves the value it met out of the message.
void Json::ThrowExpected(std::string_view what) const {
  throw JsonError(fmt::format("Expected {} in the JSON text", what));
}

}  // namespace Platform
