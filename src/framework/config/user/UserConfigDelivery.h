#pragma once

// The way of the player's settings to the server and back, which both forms of user config share.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "framework/core/Namespaces.h"
#include "platform/container/Inject.h"
#include "platform/core/Callback.h"

namespace CV::Framework::Core::Signals {
class ISignalSubscriber;
}  // namespace CV::Framework::Core::Signals
namespace CV::Framework::Network::Messages {
class IMessageNotifySender;
class IMessageSubscriber;
}  // namespace CV::Framework::Network::Messages

namespace CV::Framework::UserConfig::Core::Models {

struct UserConfigDto {
  std::string Key;
  std::string Value;
  std::int64_t LastUpdatedTimestamp = 0;
  bool IsCommon = false;
  DESCRIBE(UserConfigDto, (), (Key, Value, LastUpdatedTimestamp, IsCommon))
};

/// When each setting was last changed on this device.
class IUserConfigModel {
 public:
  virtual ~IUserConfigModel() = default;
  /// Inserts or replaces the key's time.
  virtual void UpdateLastModifiedTimestamp(const std::string& key, std::int64_t timestamp) = 0;
  /// Nothing for a key that has not changed here.
  virtual std::optional<std::int64_t> TryGetLastModifiedTimestampByKey(const std::string& key) const = 0;
  virtual void Clear() = 0;
};

class UserConfigModel final : public IUserConfigModel {
 public:
  DESCRIBE_BASES(UserConfigModel, IUserConfigModel)

  void UpdateLastModifiedTimestamp(const std::string& key, std::int64_t timestamp) override {
    _userConfigLastModified[key] = timestamp;
  }
  std::optional<std::int64_t> TryGetLastModifiedTimestampByKey(const std::string& key) const override;
  void Clear() override { _userConfigLastModified.clear(); }

 private:
  std::map<std::string, std::int64_t> _userConfigLastModified;
};

}  // namespace CV::Framework::UserConfig::Core::Models

namespace CV::Framework::UserConfig::Core::Delivery {

using Models::UserConfigDto;

class IUserConfigMessageTransmitter {
 public:
  virtual ~IUserConfigMessageTransmitter() = default;
  virtual void Enqueue(const UserConfigDto& dto) = 0;
};

/// Sends each value at once.
class DirectUserConfigMessageTransmitter final : public IUserConfigMessageTransmitter {
 public:
  DESCRIBE_BASES(DirectUserConfigMessageTransmitter, IUserConfigMessageTransmitter)
  void Enqueue(const UserConfigDto& dto) override;

 private:
  Inject<IMessageNotifySender> _messageNotifySender;
};

/// A user config's two ends of that way. It is a member of whoever uses it.
class UserConfigChannel {
 public:
  /// Notes the time of the change, and hands the value to the transmitter.
  void Send(std::string key, std::string value, bool isCommon) const;
  /// Hears the server's user configs, its parameters, and the values that were stored locally.
  void Listen(const Callback<void(const std::string& key, const std::string& value)>& onValue) const;

 private:
  Inject<IMessageSubscriber> _messageSubscriber;
  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<Models::IUserConfigModel> _userConfigModel;
  Inject<IUserConfigMessageTransmitter> _userConfigMessageTransmitter;
};

}  // namespace CV::Framework::UserConfig::Core::Delivery
