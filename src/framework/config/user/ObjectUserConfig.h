#pragma once

#include "framework/config/user/UserConfigDelivery.h"
#include "framework/core/clearable/IClearable.h"
#include "platform/core/Event.h"
#include "platform/json/JsonMapping.h"

namespace CV::Framework::UserConfig {
using CV::Framework::Clearable::IClearable;

/// One described record of the player's, which the server stores as JSON under the name of its type. Bind it
/// `NonLazy`: it hears only the values that arrive after it was made.
template <Described T>
class ObjectUserConfig final : public Object, public IClearable {
 public:
  DESCRIBE_BASES(ObjectUserConfig, IClearable)

  /// When the record is replaced or saved.
  Event<T> DataUpdatedEvent;

  /// Change it, then Save.
  T& Data() { return _data; }

  void Save() {
    Send();
    DataUpdatedEvent.Raise(_data);
  }

  /// Sends the record only if it differs from the present one.
  void Set(T data) {
    const bool differs = ToJson(data) != ToJson(_data);
    Replace(std::move(data));
    if (differs) Send();
  }

  void Clear() override { Replace({}); }

 private:
  static std::string Key() { return std::string(TypeId::Of<T>().Name()); }

  void OnInjected() override { _channel.Listen({this, &ObjectUserConfig::OnValue}); }

  void OnValue(const std::string& key, const std::string& value) {
    if (key == Key() && !value.empty()) Replace(FromJson<T>(Json::Parse(value)));
  }

  void Replace(T data) {
    _data = std::move(data);
    DataUpdatedEvent.Raise(_data);
  }

  void Send() { _channel.Send(Key(), ToJson(_data).Dump(), false); }

  UserConfigChannel _channel;
  T _data{};
};

}  // namespace CV::Framework::UserConfig
