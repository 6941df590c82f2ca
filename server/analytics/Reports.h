#pragma once

#include <map>

#include "protocol/common/SessionCommands.h"
#include "server/core/Module.h"

namespace Plumtide::Server {

struct Settings;

/// Keeps what the game reports about its sessions in the data folder, a line of JSON each, so that a developer can
/// read the loading funnel, the logins, the rounds and the purchases of a session.
///
/// What a player can make it write is bounded: an event far larger than the game's is dropped, so is one past what a
/// player may add in a day, and the file takes nothing more once it is full.
class Reports final : public Module {
 public:
  static constexpr std::string_view FileName = "user-session-events.jsonl";

  void Initialize() override;

 private:
  void Keep(Account& player, const Nio::CUserSessionEvent& event);

  /// Whether the player may add this many bytes today, which are then counted.
  bool Allows(int userId, std::size_t bytes);

  Inject<Settings> _settings;
  struct Written {
    std::int64_t Day = 0;
    std::size_t Bytes = 0;
  };
  /// By player, what they have added today.
  std::map<int, Written> _written;
};

}  // namespace Plumtide::Server
