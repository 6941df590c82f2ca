#pragma once

#include <optional>
#include <string>

#include "framework/core/messages/Message.h"

namespace CV::Framework::UserConfig {

enum class LogType { UserConfig };
DESCRIBE_ENUM(LogType, UserConfig)

}  // namespace CV::Framework::UserConfig

namespace CV::Framework::UserConfig::Core::Network::Messages {

/// Asks the server to store one of the player's settings.
struct UserConfigNotify : MessageNotify {
  DESCRIBE(UserConfigNotify, (MessageNotify), (Key, Value, IsCommon))
  std::optional<std::string> Key;
  std::string Value;
  bool IsCommon = false;
};

/// One setting that the server has stored for the player.
struct UserConfigSync : MessageSync {
  DESCRIBE(UserConfigSync, (MessageSync), (Key, Value))
  std::string Key;
  std::string Value;
};

struct EndUserConfigsSync : EmptyMessageSync {
  DESCRIBE_BASES(EndUserConfigsSync, EmptyMessageSync)
};

/// The server's loaded message, which goes on as a ClientLoadedSignal and is not sent itself.
struct LoadedSync : EmptyMessageSync {
  DESCRIBE_BASES(LoadedSync, EmptyMessageSync)
};

}  // namespace CV::Framework::UserConfig::Core::Network::Messages

namespace CV::Framework::UserConfig::Core::Signals {

/// The server has sent all that the client needs after signing in.
struct ClientLoadedSignal : Signal {
  DESCRIBE(ClientLoadedSignal, (Signal), (RestoreGame))
  bool RestoreGame = false;
};

/// A setting from an earlier run that had not reached the server.
struct UserConfigReadFromLocalStorageSignal : Signal {
  DESCRIBE(UserConfigReadFromLocalStorageSignal, (Signal), (Key, Value))
  std::string Key;
  std::string Value;
};

}  // namespace CV::Framework::UserConfig::Core::Signals

namespace CV::Framework::UserConfig::PropertyBased::Signals {

struct UserConfigResettingStartedSignal : Signal {
  DESCRIBE_BASES(UserConfigResettingStartedSignal, Signal)
};

}  // namespace CV::Framework::UserConfig::PropertyBased::Signals
