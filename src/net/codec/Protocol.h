#pragma once

// The command ids and constants that all games on this protocol share.

#include <cstdint>
#include <span>
#include <string_view>

#include "net/codec/Msg.h"

namespace Nio {

/// What the log calls a command.
struct CommandName {
  std::int16_t Id;
  std::string_view Name;
};

namespace Protocol {

/// The major number in the top 16 bits, the minor number in the next 16.
constexpr std::int64_t PackVersion(std::int64_t major, std::int64_t minor) { return major << 48 | minor << 32; }

#define COMMAND(name, id) inline constexpr std::int16_t name = id;
#include "net/codec/ProtocolCommands.inc"
#undef COMMAND

#define CONSTANT(Type, name, value) inline constexpr std::Type name = value;
#include "net/codec/ProtocolConstants.inc"
#undef CONSTANT

// Placeholders that a build may fill in.
inline constexpr std::string_view GAME_VERSION = "@{VERSION}@";
inline constexpr std::string_view DLL_VERSION = "@{DLL_VERSION}@";

/// Every command id with its name.
std::span<const CommandName> consts();

// Ready-made messages without a body.
extern const Msg MS_LOST_CONNECTION_TO_BANK;
extern const Msg MS_RESTORED_CONNECTION_TO_BANK;
extern const Msg MS_ENABLE_BUDDIES_LIST;
extern const Msg MS_DISABLE_BUDDIES_LIST;
extern const Msg MS_GUEST_REMINDER;
extern const Msg MS_GAME_ABORTED;
extern const Msg MS_YOU_CANNOT_START_GAME;
extern const Msg MS_JOIN_OFFER_ACCEPTED;
extern const Msg MS_INVITE_FAILED;
extern const Msg MS_KICKED_OUT;
extern const Msg MS_JOIN_STOPPED;
extern const Msg MS_GUEST_GAME_LIMIT;
extern const Msg MS_RESET_STATE_TO_FREE;
extern const Msg MS_QUERY_LOGIN;
extern const Msg MS_END_PARAMS;
extern const Msg MS_GAME_CREATE_TIMEOUT_CREATOR;
extern const Msg MS_GAME_IS_UNRATED;
extern const Msg MS_JOIN_NEED_APPROVAL;
extern const Msg MS_RELOAD_BUDDY_LIST;
extern const Msg MC_LEAVE_GAME;
extern const Msg MC_READY;
extern const Msg MC_STOP_IGNORE_ALL;
extern const Msg MC_JOIN_WITHDRAW;
extern const Msg MC_START_PRACTISING;
extern const Msg MC_LOADED;
extern const Msg MC_NEXT_ROUND;
extern const Msg MC_WAIT;
extern const Msg MC_CLAIM_WIN;
extern const Msg MC_DESNOOP;
extern const Msg MC_QUIT;
extern const Msg MC_PAUSE_AWSMA_SESSION;

}  // namespace Protocol
}  // namespace Nio
