#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/Namespaces.h"
#include "platform/json/JsonMapping.h"
#include "platform/text/Strings.h"

namespace CV::Framework::HttpClient::Serialization {

/// Between described records and the texts of the web API.
class ISerializer {
 public:
  virtual ~ISerializer() = default;

  template <class T>
  std::string Serialize(const T& object) const {
    return Write(ToJson(object));
  }

  /// Nothing for a blank text and for null. Throws for a text that is malformed or does not fit T.
  template <class T>
  std::optional<T> Deserialize(std::string_view serializedData) const {
    return FromJson<std::optional<T>>(Read(serializedData));
  }

 private:
  virtual std::string Write(const Json& value) const = 0;
  virtual Json Read(std::string_view text) const = 0;
};

class JsonSerializer final : public ISerializer {
 public:
  DESCRIBE_BASES(JsonSerializer, ISerializer)

 private:
  std::string Write(const Json& value) const override { return value.Dump(); }
  Json Read(std::string_view text) const override { return IsBlank(text) ? Json() : Json::Parse(text); }
};

}  // namespace CV::Framework::HttpClient::Serialization
