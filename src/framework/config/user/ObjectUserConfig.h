#pragma once

#include "framework/config/user/UserConfigDelivery.h"
#include "framework/config/user/UserConfigMessages.h"
#include "framework/core/clearable/IClearable.h"
#include "framework/core/logging/CVLog.h"
#include "platform/core/Event.h"
#include "platform/json/JsonMapping.h"

namespace CV::Framework::UserConfig::ObjectBased::Config {

using CV::Framework::Clearable::IClearable;

/// A record of the player's that the server stores. `IObjectUserConfig<>` is any of them; `IObjectUserConfig<T>`
/// the one of the type T.
template <class T = void>
class IObjectUserConfig;

template <>
class IObjectUserConfig<void> {
 public:
  virtual ~IObjectUserConfig() = default;
  /// Sends the record as it is now, and tells its listeners.
  virtual void Save() = 0;
};

template <class T>
class IObjectUserConfig : public IObjectUserConfig<> {
 public:
  DESCRIBE_BASES(IObjectUserConfig, IObjectUserConfig<>)

  /// When the record is replaced or saved.
  virtual const Event<T>& DataUpdatedEvent() const = 0;
  /// Change it, then Save.
  virtual T& Data() = 0;
  /// Sends the record only if it differs from the present one.
  virtual void Set(T data) = 0;
};

/// One described record of the player's, which the server stores as JSON under the name of its type. Bind it
/// `NonLazy`: it hears only the values that arrive after it was made. A stored value that cannot be read changes
/// nothing here, and the record is then not sent until a readable one comes: what the server keeps may be the
/// player's progress, which a default must not write over.
template <Described T>
class ObjectUserConfig final : public Object, public IObjectUserConfig<T>, public IClearable {
 public:
  DESCRIBE_BASES(ObjectUserConfig, IObjectUserConfig<T>, IClearable)

  const Event<T>& DataUpdatedEvent() const override { return _dataUpdatedEvent; }
  T& Data() override { return _data; }

  void Save() override {
    Send();
    _dataUpdatedEvent.Raise(_data);
  }

  void Set(T data) override {
    const bool differs = ToJson(data) != ToJson(_data);
    Replace(std::move(data));
    if (differs) Send();
  }

  void Clear() override {
    _isUnreadable = false;
    Replace({});
  }

 private:
  static std::string Key() { return std::string(TypeId::Of<T>().Name()); }

  void OnInjected() override { _channel.Listen({this, &ObjectUserConfig::OnValue}); }

  void OnValue(const std::string& key, const std::string& value) {
    if (key != Key() || value.empty()) return;
    try {
      T data = FromJson<T>(Json::Parse(value));
      _isUnreadable = false;
      Replace(std::move(data));
    } catch (const std::exception& error) {
      _isUnreadable = true;
      CVLog::LogError(UserConfig::LogType::UserConfig, "The stored {0} cannot be read, and is kept as it is: {1}",
                      Key(), error.what());
    }
  }

  void Replace(T data) {
    _data = std::move(data);
    _dataUpdatedEvent.Raise(_data);
  }

  void Send() {
    if (!_isUnreadable) _channel.Send(Key(), ToJson(_data).Dump(), false);
  }

  Event<T> _dataUpdatedEvent;
  CV::Framework::UserConfig::Core::Delivery::UserConfigChannel _channel;
  T _data{};
  bool _isUnreadable = false;
};

}  // namespace CV::Framework::UserConfig::ObjectBased::Config
