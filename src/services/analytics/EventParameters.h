#pragma once

// The named values that go with one analytics event.

#include <optional>
#include <string>

#include "framework/core/Namespaces.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Time.h"
#include "platform/json/Json.h"

namespace CV::Framework::Analytics::EventParameters {

template <class TKey, class TValue>
class IParametersWriter {
 public:
  virtual ~IParametersWriter() = default;

  /// A name that is added again takes the new value, and keeps its place.
  virtual void AddParameter(TKey name, TValue value) = 0;
  virtual void Clear() = 0;
};

template <class TData>
class IParametersReader {
 public:
  virtual ~IParametersReader() = default;

  virtual const TData& Data() const = 0;
  virtual bool IsEmpty() const = 0;
};

template <class TKey, class TValue, class TData>
class IParameters : public IParametersWriter<TKey, TValue>, public IParametersReader<TData> {};

/// Its data is absent until the first parameter is added.
template <class TKey, class TValue>
class DictionaryParameters final : public IParameters<TKey, TValue, std::optional<OrderedMap<TKey, TValue>>> {
 public:
  void AddParameter(TKey name, TValue value) override {
    if (!_data) _data.emplace();
    _data->insert_or_assign(std::move(name), std::move(value));
  }

  void Clear() override {
    if (_data) _data->clear();
  }

  const std::optional<OrderedMap<TKey, TValue>>& Data() const override { return _data; }
  bool IsEmpty() const override { return !_data || _data->empty(); }

 private:
  std::optional<OrderedMap<TKey, TValue>> _data;
};

/// A text, a number, a flag or a time.
struct UserSessionValue : Json {
  using Json::Json;
  /// In ISO 8601, with up to seven digits of the second's fraction.
  UserSessionValue(UtcTime time);
};

using UserSessionEventParameters = DictionaryParameters<std::string, UserSessionValue>;
using EngineEventParameters = DictionaryParameters<std::string, Json>;
using AppsFlyerEventParameters = DictionaryParameters<std::string, std::string>;

using IUserSessionEventParametersWriter = IParametersWriter<std::string, UserSessionValue>;
using IEngineEventParametersWriter = IParametersWriter<std::string, Json>;
using IAppsFlyerEventParametersWriter = IParametersWriter<std::string, std::string>;

/// One compact JSON object, or nothing without parameters.
std::optional<std::string> ToClientData(const UserSessionEventParameters& parameters);

}  // namespace CV::Framework::Analytics::EventParameters
