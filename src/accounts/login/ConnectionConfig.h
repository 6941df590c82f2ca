#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/reflection/Describe.h"

namespace Platform {
class Json;
}

namespace CV::Framework::Login::Login2 {

/// Where the game finds its servers, and what it does when it loses them.
class IConnectionConfig {
 public:
  virtual ~IConnectionConfig() = default;
  virtual std::int32_t GameId() const = 0;
  virtual const std::string& WebApiEndpoint() const = 0;
  virtual const std::string& InGameComPublishInfo() const = 0;
  virtual bool IsSuggestedRoomOverridden() const = 0;
  /// Then the web API is not asked for rooms at all.
  virtual bool IsSuggestedRoomHostOverridden() const = 0;
  virtual std::int32_t OverriddenRoomPort() const = 0;
  virtual const std::string& OverriddenRoomHost() const = 0;
  virtual bool FastReconnectEnabled() const = 0;
  /// Off, a fast reconnect waits for a FastReconnectSignal.
  virtual bool AutoFastReconnect() const = 0;
};

class IWritableConnectionConfig {
 public:
  virtual ~IWritableConnectionConfig() = default;
  virtual bool OverrideRoom() const = 0;
  virtual void SetOverrideRoom(bool overrideRoom) = 0;
  virtual std::int32_t OverriddenRoomPort() const = 0;
  virtual void SetOverriddenRoomPort(std::int32_t port) = 0;
  virtual const std::string& OverriddenRoomHost() const = 0;
  virtual void SetOverriddenRoomHost(std::string host) = 0;
};

class ConnectionConfig final : public IConnectionConfig, public IWritableConnectionConfig {
 public:
  DESCRIBE_BASES(ConnectionConfig, IConnectionConfig)
  static constexpr std::string_view AssetAddress = "Framework/Configs/Login/ConnectionConfig";

  /// Throws if the asset is missing.
  static std::shared_ptr<ConnectionConfig> Load();
  explicit ConnectionConfig(const Platform::Json& asset);

  std::int32_t GameId() const override { return _gameId; }
  const std::string& WebApiEndpoint() const override { return _webApiEndpoint; }
  const std::string& InGameComPublishInfo() const override { return _inGameComPublishInfo; }
  bool IsSuggestedRoomOverridden() const override { return _overrideRoom && _overriddenRoomPort > 0; }
  bool IsSuggestedRoomHostOverridden() const override;
  bool FastReconnectEnabled() const override { return _fastReconnectEnabled; }
  bool AutoFastReconnect() const override { return _autoFastReconnect; }

  bool OverrideRoom() const override { return _overrideRoom; }
  void SetOverrideRoom(bool overrideRoom) override { _overrideRoom = overrideRoom; }
  std::int32_t OverriddenRoomPort() const override { return _overriddenRoomPort; }
  void SetOverriddenRoomPort(std::int32_t port) override { _overriddenRoomPort = port; }
  const std::string& OverriddenRoomHost() const override { return _overriddenRoomHost; }
  void SetOverriddenRoomHost(std::string host) override { _overriddenRoomHost = std::move(host); }

 private:
  std::int32_t _gameId = 0;
  std::string _inGameComPublishInfo;
  std::string _webApiEndpoint;
  bool _overrideRoom = false;
  std::int32_t _overriddenRoomPort = 0;
  std::string _overriddenRoomHost;
  bool _fastReconnectEnabled = false;
  bool _autoFastReconnect = false;
};

}  // namespace CV::Framework::Login::Login2
