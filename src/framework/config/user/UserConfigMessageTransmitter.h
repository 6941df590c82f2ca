#pragma once

#include <deque>

#include "framework/config/user/UserConfigDelivery.h"
#include "framework/core/pause/ApplicationPauseHandler.h"
#include "framework/core/shared/SharedLoginModel.h"
#include "framework/core/signals/SignalBus.h"

namespace CV::Framework::UserConfig::Core::Serializers {

/// Puts the time of a change behind its value: "abc|42|".
struct UserConfigValueSerializer {
  static constexpr char TimestampSeparator = '|';

  struct Stamped {
    std::string Value;
    std::int64_t Timestamp = 0;
  };

  static std::string Serialize(std::string_view value, std::int64_t timestamp);
  /// Nothing if the text carries no time, and so is the value itself.
  static std::optional<Stamped> TryDeserialize(std::string_view text);
};

}  // namespace CV::Framework::UserConfig::Core::Serializers

namespace CV::Framework::UserConfig::Core::Delivery::ConnectionStrategy {

/// Whether queued values may go to the server now.
class IConnectionStrategy {
 public:
  virtual ~IConnectionStrategy() = default;
  virtual bool IsConnected() const = 0;
  virtual void SetIsConnected(bool isConnected) = 0;
};

/// Connected exactly while the player is signed in and the game server is idle.
class DefaultConnectionStrategy final : public Object,
                                        public IConnectionStrategy,
                                        public IInitializable,
                                        public IDisposable {
 public:
  DESCRIBE_BASES(DefaultConnectionStrategy, IConnectionStrategy)

  bool IsConnected() const override { return _isConnected; }
  void SetIsConnected(bool isConnected) override { _isConnected = isConnected; }
  void Initialize() override;
  void Dispose() override { _listening.Renew(); }

 private:
  Inject<SharedModels::Login::ISharedLoginModel> _loginModel;
  bool _isConnected = false;
  Scope _listening{this};
};

}  // namespace CV::Framework::UserConfig::Core::Delivery::ConnectionStrategy

namespace CV::Framework::UserConfig::Core::Delivery {

using CV::Framework::Core::InjectionExtension::IApplicationPauseHandler;

/// A transmitter that keeps values across restarts, and sends one a frame while the player is signed in. The game
/// uses the direct one: this one's file has the same name as that of the analytics queue.
class UserConfigMessageTransmitter final : public IUserConfigMessageTransmitter,
                                           public IApplicationPauseHandler,
                                           public IInitializable,
                                           public ITickable,
                                           public IDisposable {
 public:
  DESCRIBE_BASES(UserConfigMessageTransmitter, IUserConfigMessageTransmitter, IApplicationPauseHandler)
  static constexpr std::string_view FileName = "UserSessionEventQueue";

  void Initialize() override;
  void Dispose() override { SaveQueue(); }
  void Tick() override;
  void OnPauseEnter() override { SaveQueue(); }
  void OnPauseExit() override {}
  void Enqueue(const UserConfigDto& dto) override { _messageQueue.push_back(dto); }

 private:
  void SaveQueue() const;

  std::deque<UserConfigDto> _messageQueue;
  Inject<ConnectionStrategy::IConnectionStrategy> _connectionStrategy;
  Inject<IMessageNotifySender> _notifySender;
  Inject<ISignalSender> _signalSender;
  Inject<Models::IUserConfigModel> _userConfigModel;
};

}  // namespace CV::Framework::UserConfig::Core::Delivery
